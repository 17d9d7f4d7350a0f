// HttpRequest on the browser's fetch: the browser verifies certificates; only https is
// asked for, redirects are refused, the body is capped and the exchange has a time limit.
// The answer comes back through engine_http_done, by a number that a dropped request
// no longer owns.

#include "engine/platform/Http.h"

#include <emscripten.h>

#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<int, HttpRequest*>& Live() {
    static std::unordered_map<int, HttpRequest*> live;
    return live;
}
int gNextId = 1;

EM_JS(void, engine_fetch,
      (int id, const char* url, const char* type, const char* body, int bodySize, int timeoutMs), {
          const target = UTF8ToString(url);
          const headers = {'Content-Type' : UTF8ToString(type)};
          const payload = HEAPU8.slice(body, body + bodySize);
          const abort = new AbortController();
          Module.engineFetches = Module.engineFetches || {};
          Module.engineFetches[id] = abort;
          const timer = setTimeout(
              function() { abort.abort(); }, timeoutMs);
          const done = function(status, bytes, error) {
              clearTimeout(timer);
              delete Module.engineFetches[id];
              const size = bytes ? bytes.length : 0;
              const data = _malloc(size + 1);
              if (size) HEAPU8.set(bytes, data);
              const message = stringToNewUTF8(error || "");
              Module._engine_http_done(id, status, data, size, message);
              _free(data);
              _free(message);
          };
          fetch(target, {
              method : 'POST',
              headers : headers,
              body : payload,
              redirect : 'error',
              credentials : 'omit',
              signal : abort.signal
          })
              .then(function(r) {
                  return r.arrayBuffer().then(
                      function(b) { done(r.status, new Uint8Array(b), ""); });
              })
              .catch(function(e) { done(0, null, String(e && e.message || e)); });
      });

EM_JS(void, engine_fetch_cancel, (int id), {
    const f = Module.engineFetches && Module.engineFetches[id];
    if (f) f.abort();
});

int IdOf(const HttpRequest* request) {
    for (const auto& [id, live] : Live())
        if (live == request) return id;
    return 0;
}

}  // namespace

struct HttpHost {
    static void Finish(HttpRequest& request, long status, std::string body, std::string error) {
        HttpResponse& r = request.response_;
        if (body.size() > request.options_.maxResponseBytes) {
            r.error = "the response is larger than allowed";
        } else if (status > 0) {
            r.completed = true;
            r.status = status;
            r.body = std::move(body);
        } else {
            r.error = error.empty() ? "the request failed" : std::move(error);
        }
        request.done_.store(true, std::memory_order_release);
    }
};

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string contentType,
                                               std::string body, HttpOptions options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(contentType),
                                                         std::move(body), std::move(options)));
    request->Run();
    return request;
}

HttpRequest::~HttpRequest() {
    if (const int id = IdOf(this)) {
        Live().erase(id);
        engine_fetch_cancel(id);
    }
}

void HttpRequest::Run() {
    if (url_.rfind("https://", 0) != 0) {
        response_.error = "only https addresses are requested";
        done_.store(true, std::memory_order_release);
        return;
    }
    const int id = gNextId++;
    Live()[id] = this;
    engine_fetch(id, url_.c_str(), contentType_.c_str(), body_.data(),
                 static_cast<int>(body_.size()), static_cast<int>(options_.timeoutSeconds * 1000));
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void engine_http_done(int id, int status, const char* data,
                                                      int size, const char* error) {
    auto& live = engine::Live();
    auto found = live.find(id);
    if (found == live.end()) return;  // dropped meanwhile
    engine::HttpRequest* request = found->second;
    live.erase(found);
    engine::HttpHost::Finish(*request, status, std::string(data, static_cast<size_t>(size)),
                             error ? error : "");
}
