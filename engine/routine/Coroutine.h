#pragma once
// The coroutine library under one name: C++20's <coroutine>, or the experimental header
// that older standard libraries (libc++ 14) ship in its place.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

// Symmetric transfer (await_suspend returning the next handle) needs tail calls, which
// WebAssembly without its tail-call feature lacks (older phones' browsers): there the next
// routine is resumed from inside await_suspend instead, one stack frame deeper per nesting.
#if defined(__wasm__) && !defined(__wasm_tail_call__)
#define ENGINE_SYMMETRIC_TRANSFER 0
#else
#define ENGINE_SYMMETRIC_TRANSFER 1
#endif
