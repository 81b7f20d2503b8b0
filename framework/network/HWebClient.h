#pragma once
// The framework's general HTTP client, on the engine's HTTP interface: GET,
// POST, PUT, DELETE returning the response (or none on failure or a
// non-success status), its text, a stream or bytes; JSON and multipart
// bodies; a chunked binary upload with retries. Every call is a task that
// completes on the main thread. The shared default headers go with every
// request; "Content_Type" = "application/json" is the first.
//
//   std::string text = co_await HWebClient::GetStringAsync(url);
#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/http/HttpTypes.h"

namespace Halvorn::Network {

// A request body with its media type.
struct HWebContent {
  std::string body;
  std::string mediaType;
};

// One part of a multipart form.
struct HWebFormPart {
  std::string name;
  std::string content;
  std::string fileName;  // empty: a plain field
  std::string mediaType;
};

class HWebClient {
public:
  using Response = std::optional<Corvel::HttpResponse>;
  using Bytes = std::vector<std::uint8_t>;
  using Progress = std::function<void(std::size_t sent, std::size_t total)>;

  static constexpr const char* CONTENT_TYPE = "Content_Type";
  static constexpr std::size_t kUploadChunkBytes = 1'048'576;

  static Corvel::Task<Response> PostAsync(std::string url, HWebContent content);
  static Corvel::Task<Response> GetAsync(std::string url);
  static Corvel::Task<Response> PutAsync(std::string url, HWebContent content);
  static Corvel::Task<Response> DeleteAsync(std::string url);
  // Not offered: completes on the next frame with no response.
  static Corvel::Task<Response> PatchAsync(std::string url, HWebContent content);

  static Corvel::Task<std::string> PostStringAsync(std::string url, HWebContent content);
  static Corvel::Task<std::string> GetStringAsync(std::string url);
  static Corvel::Task<std::string> PutStringAsync(std::string url, HWebContent content);
  static Corvel::Task<std::string> DeleteStringAsync(std::string url);
  static Corvel::Task<std::string> PatchStringAsync(std::string url, HWebContent content);

  static Corvel::Task<std::shared_ptr<std::istream>> GetStreamAsync(std::string url);
  static Corvel::Task<std::optional<Bytes>> GetByteArrayAsync(std::string url);
  static Corvel::Task<std::optional<Bytes>> PostBinaryAsync(std::string url, HWebContent content);

  // A GET with no time-out for a silent server, for answers that come late.
  static Corvel::Task<std::string> LongPollingAsync(std::string url);

  // One upload of `data` in chunks of at most 1 MiB; true when it went through.
  static Corvel::Task<bool> BinaryUpload(std::string url, std::string content_type, Bytes data, Progress fun_progress);
  // Up to retry_count + 1 uploads, until one goes through.
  static Corvel::Task<bool> BinaryUpload(std::string url, std::string content_type, Bytes data, int retry_count,
                                         Progress fun_progress);

  static void SetDefaultHeader(const std::string& name, const std::string& value);
  static void SetDefaultHeader(const std::string& name, const std::vector<std::string>& values);
  static void AddDefaultHeader(const std::string& name, const std::string& value);
  static void AddDefaultHeader(const std::string& name, const std::vector<std::string>& values);
  static void RemoveDefaultHeader(const std::string& name, const std::string& value = "");
  static const Corvel::HttpHeaders& DefaultHeaders();

  static HWebContent MakeJsonContent(const std::map<std::string, std::string>& data);
  static HWebContent MakeJsonContent(const nlohmann::json& data);
  static HWebContent MakeMultiformContent(const std::vector<HWebFormPart>& basic_contents);
  // Not offered: no content.
  static std::optional<HWebContent> MakeStreamContent(const Bytes& data);
  static std::optional<HWebContent> MakeByteArrayContent(const Bytes& data);

private:
  static Corvel::Task<Response> Send(Corvel::HttpMethod method, std::string url, HWebContent content,
                                     const char* operation);
};

} // namespace Halvorn::Network
