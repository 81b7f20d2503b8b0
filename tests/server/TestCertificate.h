#pragma once
// A self-signed certificate for localhost and 127.0.0.1, made fresh for a
// test, so HTTPS is tested with real verification and no key in the tree.
#include <filesystem>

namespace ZarvoPlatformTest {

struct CertificateFiles {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
};

// Writes cert.pem and key.pem into `folder`.
CertificateFiles WriteTestCertificate(const std::filesystem::path& folder);

} // namespace ZarvoPlatformTest
