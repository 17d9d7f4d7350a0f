#include "tests/framework/sdk/LocalHttpsServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace local_https {

namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

void WritePem(const std::filesystem::path& file, auto write) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return;
    write(out);
    std::fclose(out);
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is still freed here.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

}  // namespace

Certificate MakeCertificate(const std::filesystem::path& dir, const std::string& name) {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> cert(X509_new());
    // The stored version counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), subject);
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    // The signature covers the fields and extensions set above, so signing comes last.
    X509_sign(cert.get(), key.get(), EVP_sha256());

    Certificate files{dir / (name + "-cert.pem"), dir / (name + "-key.pem")};
    WritePem(files.cert, [&](std::FILE* out) { PEM_write_X509(out, cert.get()); });
    WritePem(files.key, [&](std::FILE* out) {
        PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return files;
}

Server::Server(const Certificate& certificate, std::string path)
    : server_(certificate.cert.c_str(), certificate.key.c_str()) {
    auto record = [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        received_.push_back({request.path, request.get_header_value("Content-Type"), request.body});
        response.status = status_;
        response.set_content(body_, "application/json");
    };
    server_.Post(path, record);
    server_.Post(".*", record);  // a request to any other path is seen too
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;  // the test sees port 0 and fails on it
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Server::~Server() {
    // stop() makes listen_after_bind return. The join must follow before the members go, since the
    // handler uses them through this. Without a bound port there is no thread to join.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void Server::Answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
}

std::vector<Received> Server::received() {
    std::lock_guard lock(mutex_);
    return received_;
}

}  // namespace local_https
