#pragma once
// A real HTTPS server on 127.0.0.1 for the gift-code tests, with a certificate made for
// the run: the client trusts it through a CA bundle file, or, with another certificate,
// must refuse the server. Records every request it receives.

#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace local_https {

/// A self-signed certificate for 127.0.0.1 and its key, as PEM files in `dir`.
struct Certificate {
    std::filesystem::path cert;
    std::filesystem::path key;
};
Certificate MakeCertificate(const std::filesystem::path& dir, const std::string& name);

struct Received {
    std::string path;
    std::string contentType;
    std::string body;
};

class Server {
  public:
    /// Serves POST (to `path`, and records a POST to any path) until destroyed.
    Server(const Certificate& certificate, std::string path);
    ~Server();

    int port() const { return port_; }
    void Answer(int status, std::string body);
    std::vector<Received> received();

  private:
    httplib::SSLServer server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    std::vector<Received> received_;
};

}  // namespace local_https
