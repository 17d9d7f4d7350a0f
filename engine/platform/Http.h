#pragma once
// HttpRequest: one HTTPS POST on a worker thread, polled from the main thread, so a slow
// server never stalls a frame. Certificates and host names are always verified (a CA
// bundle may be named, verification cannot be switched off), only https is spoken,
// redirects are not followed, the response body is capped and the whole exchange has a
// time limit.
//
//   auto request = HttpRequest::Post(url, "application/json", body, {});
//   co_await Until{[request] { return request->done(); }};
//   if (request->response().completed && request->response().status < 400) ...
//
// Dropping the last handle cancels the transfer and waits for the worker.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace engine {

struct HttpOptions {
    /// A PEM file of trusted certificates; empty for the system's store.
    std::string caBundlePath;
    long connectTimeoutSeconds = 20;
    /// The whole exchange; a server that never answers ends as a failure after this.
    long timeoutSeconds = 60;
    size_t maxResponseBytes = 256 * 1024;
};

struct HttpResponse {
    /// The exchange ended with a status and the whole body (no connection, TLS or
    /// receive failure).
    bool completed = false;
    long status = 0;
    std::string body;
    /// What went wrong when not completed; never holds the request's body.
    std::string error;
};

class HttpRequest {
  public:
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string contentType,
                                             std::string body, HttpOptions options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    /// Valid once done().
    const HttpResponse& response() const { return response_; }

  private:
    friend struct HttpHost;  // a host that transfers by itself (the browser) reports back
    // Both backends (a worker thread here, the browser's fetch on the web) start from this.
    HttpRequest(std::string url, std::string contentType, std::string body, HttpOptions options)
        : url_(std::move(url)),
          contentType_(std::move(contentType)),
          body_(std::move(body)),
          options_(std::move(options)) {}
    void Run();
    static size_t Write(char* data, size_t size, size_t count, void* self);
    static int Progress(void* self, long long, long long, long long, long long);

    std::string url_;
    std::string contentType_;
    std::string body_;
    HttpOptions options_;
    HttpResponse response_;
    bool tooLarge_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace engine
