// Text entry in a browser: while a field has focus an HTML <input> lies over it, focused,
// so that a phone opens its keyboard. The input itself is invisible (the game draws the
// field); what changes in it goes back as typed text, Enter as Enter, and losing focus
// (the keyboard closed, a tap elsewhere on the page) as Dismissed.

#include "engine/platform/TextEntry.h"

#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"

#include <emscripten.h>

namespace engine::TextEntry {

namespace {

// Makes the input once: its listeners queue events in Module.engineTextEvents as
// {kind: 0 text, 1 backspace, 2 enter, 3 dismissed, text}. A change is sent as the
// backspaces back to where the old and new text part, then the new rest, so that the
// field follows edits anywhere in the input; an IME's composition is sent when it ends.
void MakeInput() {
    EM_ASM({
        if (Module.engineTextInput) return;
        const input = document.createElement('input');
        input.type = 'text';
        input.autocomplete = 'off';
        input.setAttribute('enterkeyhint', 'done');
        input.setAttribute('aria-label', document.title);
        // 16px: a smaller font makes some phones zoom the page in on focus.
        input.style.cssText = 'position:fixed;z-index:5;margin:0;padding:0;border:0;' +
                              'outline:none;background:transparent;color:transparent;' +
                              'caret-color:transparent;font-size:16px;touch-action:none';
        input.hidden = true;
        document.body.appendChild(input);
        Module.engineTextInput = input;
        Module.engineTextEvents = [];
        const send = function(kind, text) {
            Module.engineTextEvents.push({kind : kind, text : text || ""});
        };
        let composing = false;
        const sync = function() {
            const now = input.value;
            const sent = input.engineSent;
            let common = 0;
            while (common < now.length && common < sent.length && now[common] == sent[common])
                ++common;
            // Array.from splits by code point, as the field erases.
            for (let n = Array.from(sent.slice(common)).length; n > 0; --n) send(1);
            if (now.length > common) send(0, now.slice(common));
            input.engineSent = now;
        };
        input.addEventListener(
            'compositionstart', function() { composing = true; });
        input.addEventListener(
            'compositionend', function() {
                composing = false;
                sync();
            });
        input.addEventListener(
            'input', function() {
                if (!composing) sync();
            });
        input.addEventListener(
            'keydown', function(e) {
                if (e.key == 'Enter' && !composing) {
                    e.preventDefault();
                    send(2);
                }
            });
        input.addEventListener(
            'blur', function() {
                if (!input.engineActive) return;
                input.engineActive = false;
                input.hidden = true;
                send(3);
            });
    });
}

}  // namespace

void Begin(const Field& field) {
    MakeInput();
    // The field's rectangle in the page's CSS pixels, through the letterbox the canvas uses.
    const glm::vec2 canvas{
        static_cast<float>(EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().width; })),
        static_cast<float>(
            EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().height; }))};
    const glm::vec2 logical{static_cast<float>(Screen::width()),
                            static_cast<float>(Screen::height())};
    const Letterbox box = Letterbox::Fit(canvas, logical);
    const glm::vec2 topLeft =
        box.offset + glm::vec2(field.min.x, logical.y - field.max.y) * box.scale;
    const glm::vec2 size = (field.max - field.min) * box.scale;
    EM_ASM(
        {
            const input = Module.engineTextInput;
            const page = Module.canvas.getBoundingClientRect();
            input.style.left = (page.left + $0) + 'px';
            input.style.top = (page.top + $1) + 'px';
            input.style.width = $2 + 'px';
            input.style.height = $3 + 'px';
            input.maxLength = $5 > 0 ? $5 : 524288;
            input.value = UTF8ToString($4);
            input.engineSent = input.value;
            input.engineActive = true;
            input.hidden = false;
            input.focus();
        },
        topLeft.x, topLeft.y, size.x, size.y, field.text.c_str(), field.characterLimit);
}

void End() {
    EM_ASM({
        const input = Module.engineTextInput;
        if (!input || !input.engineActive) return;
        input.engineActive = false;  // the program ended it: no Dismissed back
        input.blur();
        input.hidden = true;
    });
}

std::vector<Event> TakeEvents() {
    std::vector<Event> events;
    for (;;) {
        const int kind = EM_ASM_INT({
            const queue = Module.engineTextEvents;
            return queue && queue.length ? queue[0].kind : -1;
        });
        if (kind < 0 || kind > 3) break;
        const int bytes = EM_ASM_INT({ return lengthBytesUTF8(Module.engineTextEvents[0].text); });
        std::string text(static_cast<size_t>(bytes) + 1, '\0');
        EM_ASM({ stringToUTF8(Module.engineTextEvents.shift().text, $0, $1); }, text.data(),
               bytes + 1);
        text.resize(static_cast<size_t>(bytes));
        events.push_back({static_cast<Event::Kind>(kind), std::move(text)});
    }
    return events;
}

}  // namespace engine::TextEntry
