#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

// curl's global setup must happen once, before any handle is made, even if several threads post at
// the same time.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Frees the handle and header list on each way out of Run; curl does not copy the list, so it has
// to last through the transfer.
struct Easy {
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    ~Easy() {
        curl_slist_free_all(headers);
        if (handle) curl_easy_cleanup(handle);
    }
};

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string contentType,
                                               std::string body, HttpOptions options) {
    GlobalInit();
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(contentType),
                                                         std::move(body), std::move(options)));
    request->worker_ = std::thread([raw = request.get()] { raw->Run(); });
    return request;
}

HttpRequest::~HttpRequest() {
    cancel_.store(true);
    // Waits until curl next calls Progress or the transfer ends. There is nothing to join if the
    // thread never started.
    if (worker_.joinable()) worker_.join();
}

size_t HttpRequest::Write(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    const size_t bytes = size * count;
    // With the default limit of 262144 and 262000 bytes held, a chunk of 144 still fits and one of
    // 145 ends the transfer.
    if (request->response_.body.size() + bytes > request->options_.maxResponseBytes) {
        request->tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    request->response_.body.append(data, bytes);
    return bytes;
}

int HttpRequest::Progress(void* self, long long, long long, long long, long long) {
    return static_cast<HttpRequest*>(self)->cancel_.load() ? 1 : 0;
}

void HttpRequest::Run() {
    Easy easy;
    CURL* c = easy.handle;
    if (!c) {
        response_.error = "the HTTP client could not be created";
        done_.store(true, std::memory_order_release);
        return;
    }
    easy.headers = curl_slist_append(easy.headers, ("Content-Type: " + contentType_).c_str());
    easy.headers = curl_slist_append(easy.headers, "Expect:");
    curl_easy_setopt(c, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caBundlePath.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, options_.caBundlePath.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options_.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body_.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, easy.headers);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &HttpRequest::Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &HttpRequest::Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);

    const CURLcode result = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response_.status);
    response_.completed = result == CURLE_OK;
    if (tooLarge_)
        response_.error = "the response is larger than the limit";
    else if (result != CURLE_OK)
        response_.error = curl_easy_strerror(result);
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
