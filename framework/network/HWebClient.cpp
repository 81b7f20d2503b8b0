#include "framework/network/HWebClient.h"

#include <algorithm>
#include <atomic>
#include <sstream>

#include "engine/core/World.h"
#include "engine/http/Http.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn::Network {
namespace {

using Corvel::HttpMethod;
using Corvel::HttpRequest;
using Corvel::HttpResponse;
using Corvel::Task;

// Built on first use, so it also works during static initialisation. Nothing locks the list, so
// header changes and request building must not run at once on different threads.
Corvel::HttpHeaders& Headers() {
  static Corvel::HttpHeaders headers{{HWebClient::CONTENT_TYPE, "application/json"}};
  return headers;
}

HttpRequest MakeRequest(HttpMethod method, std::string url, HWebContent content) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  // The request takes a copy, so later changes to the defaults affect only requests built after
  // them.
  request.headers = Headers();
  request.body = std::move(content.body);
  request.contentType = std::move(content.mediaType);
  return request;
}

// Completes in the routine phase of the next frame, with no response.
template <class T>
Task<T> NextFrameResult(T value) {
  auto source = std::make_shared<Corvel::TaskSource<T>>();
  Task<T> task = source->GetTask();
  // The lambda holds the shared source and so keeps it alive until the post runs; it is mutable so
  // that the value can be moved out.
  Corvel::World::Current().MainThread().Post([source, value = std::move(value)]() mutable { source->SetResult(std::move(value)); });
  return task;
}

Task<std::string> TextOf(Task<HWebClient::Response> call) {
  HWebClient::Response response = co_await call;
  co_return response ? response->body : std::string();
}

Task<std::optional<HWebClient::Bytes>> BytesOf(Task<HWebClient::Response> call) {
  HWebClient::Response response = co_await call;
  // Unlike TextOf, this keeps failure apart from an empty answer: nullopt for the one, an empty
  // vector for the other.
  if (!response) co_return std::nullopt;
  co_return HWebClient::Bytes(response->body.begin(), response->body.end());
}

} // namespace

Task<HWebClient::Response> HWebClient::Send(HttpMethod method, std::string url, HWebContent content,
                                            const char* operation) {
  HttpResponse response = co_await Corvel::Http::Send(MakeRequest(method, std::move(url), std::move(content)));
  // Both tests must pass: the exchange itself and a success status. Everything below is failure,
  // which callers see as an empty optional.
  if (response.Ok() && response.IsSuccessStatus()) co_return response;
  // A ProtocolError, or a failure without error text, leaves only the warning in the log. The
  // warning names the operation, but no second attempt is made here.
  if (response.result != Corvel::HttpResult::ProtocolError && !response.error.empty()) HLogger::WriteError("{0}", response.error);
  HLogger::WriteWarning("{0} : Retry..?", operation);
  co_return std::nullopt;
}

Task<HWebClient::Response> HWebClient::PostAsync(std::string url, HWebContent content) {
  return Send(HttpMethod::Post, std::move(url), std::move(content), "PostAsync");
}
Task<HWebClient::Response> HWebClient::GetAsync(std::string url) {
  return Send(HttpMethod::Get, std::move(url), {}, "GetAsync");
}
Task<HWebClient::Response> HWebClient::PutAsync(std::string url, HWebContent content) {
  return Send(HttpMethod::Put, std::move(url), std::move(content), "PutAsync");
}
Task<HWebClient::Response> HWebClient::DeleteAsync(std::string url) {
  return Send(HttpMethod::Delete, std::move(url), {}, "DeleteAsync");
}
Task<HWebClient::Response> HWebClient::PatchAsync(std::string, HWebContent) { return NextFrameResult<Response>(std::nullopt); }

Task<std::string> HWebClient::PostStringAsync(std::string url, HWebContent content) {
  return TextOf(PostAsync(std::move(url), std::move(content)));
}
Task<std::string> HWebClient::GetStringAsync(std::string url) { return TextOf(GetAsync(std::move(url))); }
Task<std::string> HWebClient::PutStringAsync(std::string url, HWebContent content) {
  return TextOf(PutAsync(std::move(url), std::move(content)));
}
Task<std::string> HWebClient::DeleteStringAsync(std::string url) { return TextOf(DeleteAsync(std::move(url))); }
Task<std::string> HWebClient::PatchStringAsync(std::string url, HWebContent content) {
  return TextOf(PatchAsync(std::move(url), std::move(content)));
}

Task<std::shared_ptr<std::istream>> HWebClient::GetStreamAsync(std::string url) {
  Response response = co_await GetAsync(std::move(url));
  if (!response) co_return nullptr;
  // The stream reads from its own copy of the complete body, so nothing arrives from the network
  // while it is read.
  co_return std::make_shared<std::istringstream>(response->body);
}

Task<std::optional<HWebClient::Bytes>> HWebClient::GetByteArrayAsync(std::string url) {
  return BytesOf(GetAsync(std::move(url)));
}
Task<std::optional<HWebClient::Bytes>> HWebClient::PostBinaryAsync(std::string url, HWebContent content) {
  return BytesOf(PostAsync(std::move(url), std::move(content)));
}

Task<std::string> HWebClient::LongPollingAsync(std::string url) {
  HttpRequest request = MakeRequest(HttpMethod::Get, std::move(url), {});
  // No stall limit and no deadline: the answer may take its time.
  request.noDataSeconds = 0;
  request.deadlineSeconds = 0;
  HttpResponse response = co_await Corvel::Http::Send(std::move(request));
  co_return response.Ok() ? response.body : std::string();
}

Task<bool> HWebClient::BinaryUpload(std::string url, std::string content_type, Bytes data, Progress fun_progress) {
  HLogger::Write("BinaryUpload Try");
  // The upload has its own headers; the shared defaults stay as they are.
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.headers = {{CONTENT_TYPE, content_type}};
  request.contentType = content_type;
  // The bytes are copied into a string, which holds zero bytes as well as any others.
  request.body.assign(data.begin(), data.end());
  request.chunkBytes = kUploadChunkBytes;
  HttpResponse response = co_await Corvel::Http::Send(std::move(request));
  if (!response.Ok()) {
    HLogger::WriteWarning("BinaryUpload Fail : {0}", response.error);
    co_return false;
  }
  // Progress is reported once, after success, with sent equal to total. The check matters because
  // calling an empty std::function throws.
  if (fun_progress) fun_progress(data.size(), data.size());
  HLogger::Write("BinaryUpload Complate");
  co_return true;
}

Task<bool> HWebClient::BinaryUpload(std::string url, std::string content_type, Bytes data, int retry_count,
                                    Progress fun_progress) {
  bool done = false;
  // A negative retry_count still gives one attempt, and 2 gives up to three. Attempts follow each
  // other without a pause.
  for (int attempt = 0; attempt <= std::max(0, retry_count) && !done; ++attempt) {
    // The arguments are copied for each attempt; moving them would leave a retry with nothing to
    // send.
    done = co_await BinaryUpload(url, content_type, data, fun_progress);
  }
  co_return done;
}

void HWebClient::SetDefaultHeader(const std::string& name, const std::string& value) {
  // Removing first leaves a single entry, where adding alone would put a second one beside the
  // old. In the overload below, an empty list of values just removes the name.
  RemoveDefaultHeader(name);
  AddDefaultHeader(name, value);
}
void HWebClient::SetDefaultHeader(const std::string& name, const std::vector<std::string>& values) {
  RemoveDefaultHeader(name);
  AddDefaultHeader(name, values);
}
void HWebClient::AddDefaultHeader(const std::string& name, const std::string& value) { Headers().emplace_back(name, value); }
void HWebClient::AddDefaultHeader(const std::string& name, const std::vector<std::string>& values) {
  // Each value becomes an entry of its own under the same name; they are not joined into one line.
  for (const auto& value : values) AddDefaultHeader(name, value);
}
void HWebClient::RemoveDefaultHeader(const std::string& name, const std::string&) {
  auto& headers = Headers();
  // Names are compared exactly, upper and lower case included, and every entry with the name goes.
  headers.erase(std::remove_if(headers.begin(), headers.end(), [&](const auto& h) { return h.first == name; }),
                headers.end());
}
// This is the live list, not a snapshot, so later header changes show through the reference.
const Corvel::HttpHeaders& HWebClient::DefaultHeaders() { return Headers(); }

HWebContent HWebClient::MakeJsonContent(const std::map<std::string, std::string>& data) {
  return MakeJsonContent(nlohmann::json(data));
}
// dump throws when a string is not valid UTF-8, so such data never becomes a content.
HWebContent HWebClient::MakeJsonContent(const nlohmann::json& data) { return {data.dump(), "application/json; charset=utf-8"}; }

HWebContent HWebClient::MakeMultiformContent(const std::vector<HWebFormPart>& basic_contents) {
  static std::atomic<unsigned> counter{0};
  // The atomic counter gives each call its own boundary, even on several threads: the first is
  // "HalvornFormBoundary1".
  const std::string boundary = "HalvornFormBoundary" + std::to_string(++counter);
  std::string body;
  for (const auto& part : basic_contents) {
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"";
    if (!part.fileName.empty()) body += "; filename=\"" + part.fileName + "\"";
    body += "\r\n";
    if (!part.mediaType.empty()) body += "Content-Type: " + part.mediaType + "\r\n";
    // The empty line ends the part's headers, and the line break after the content belongs to the
    // next delimiter, not to the data.
    body += "\r\n" + part.content + "\r\n";
  }
  // The two extra dashes mark the end of the form; with no parts, this line is the whole body.
  body += "--" + boundary + "--\r\n";
  return {body, "multipart/form-data; boundary=" + boundary};
}

std::optional<HWebContent> HWebClient::MakeStreamContent(const Bytes&) { return std::nullopt; }
std::optional<HWebContent> HWebClient::MakeByteArrayContent(const Bytes&) { return std::nullopt; }

} // namespace Halvorn::Network
