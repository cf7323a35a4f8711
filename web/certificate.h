#pragma once
// The server's own certificate for HTTPS when the owner gives none: a
// self-signed ECDSA P-256 certificate for the host name, "localhost" and the
// listening address, valid ten years, made with the OpenSSL library on the
// first start and kept (key file 0600) for the next.

#include <string>

namespace parlavo::web {

// Leaves existing files alone; else writes both. Returns "" or what went wrong.
std::string EnsureSelfSignedCertificate(const std::string& certFile, const std::string& keyFile,
                                        const std::string& address);

}  // namespace parlavo::web
