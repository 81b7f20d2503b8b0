#include "engine/http/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <cstring>

namespace Corvel {

struct CurlWorker::Job {
  HttpRequest request;
  Done done;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpResponse response;
  std::size_t uploaded = 0;
  bool tooLarge = false;  // the answer passed request.maxAnswerBytes
  std::size_t headerBytes = 0;
  char error[CURL_ERROR_SIZE] = {};

  // A job cancelled before StartQueued reached it has neither a handle nor a list, hence both
  // checks.
  ~Job() {
    if (headerList) curl_slist_free_all(headerList);
    if (easy) curl_easy_cleanup(easy);
  }
};

namespace {

// Returning less than was handed over makes curl end the transfer at once,
// so an endless answer costs at most the cap in memory.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* job = static_cast<CurlWorker::Job*>(user);
  std::string& body = job->response.body;
  const std::size_t cap = job->request.maxAnswerBytes;
  if (cap > 0 && size * count > cap - std::min(cap, body.size())) {
    job->tooLarge = true;
    return 0;
  }
  body.append(data, size * count);
  return size * count;
}

bool IsPlainHttp(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (url.size() < kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  }
  return true;
}

// Headers count against a cap of their own: a server sending header lines
// without end would otherwise fill memory before the first body byte.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* job = static_cast<CurlWorker::Job*>(user);
  job->headerBytes += size * count;
  if (job->headerBytes > HttpRequest::kMaxHeaderBytes) {
    job->tooLarge = true;
    return 0;
  }
  std::string_view line(data, size * count);
  HttpHeaders* headers = &job->response.headers;
  // A new status line (after a 100 Continue) starts a new header block.
  if (line.substr(0, 5) == "HTTP/") headers->clear();
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
    headers->emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * count;
}

// Chunked uploads hand curl at most chunkBytes a call, and curl frames each
// call's bytes as one chunk.
std::size_t OnUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* job = static_cast<CurlWorker::Job*>(user);
  const std::string& body = job->request.body;
  // With a 10-byte body, chunkBytes of 4 and a large enough buffer, successive calls return 4, 4,
  // 2 and then 0, which tells curl the upload is complete.
  std::size_t n = std::min(size * count, body.size() - job->uploaded);
  if (job->request.chunkBytes > 0) n = std::min(n, job->request.chunkBytes);
  std::memcpy(buffer, body.data() + job->uploaded, n);
  job->uploaded += n;
  return n;
}

void Configure(CurlWorker::Job& job) {
  CURL* easy = job.easy;
  const HttpRequest& r = job.request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, r.connectSeconds);
  // Fewer than one byte a second for noDataSeconds ends a stalled transfer.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, r.noDataSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, r.deadlineSeconds * 1000L);
  // An answer that announces its length past the cap is refused before its
  // first byte; one without a length is cut off by OnBody.
  if (r.maxAnswerBytes > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxAnswerBytes));
  // Plain HTTP goes only to this machine (UrlPolicy.h) and only straight
  // there: a proxy named by http_proxy or ALL_PROXY would carry the form, a
  // password included, in clear text to another address. HTTPS may use a
  // proxy, since the tunnel is encrypted and the certificate still checked.
  if (IsPlainHttp(r.url)) {
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  }
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!r.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, r.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job);

  for (const auto& [name, value] : r.headers) job.headerList = curl_slist_append(job.headerList, (name + ": " + value).c_str());
  if (!r.contentType.empty()) job.headerList = curl_slist_append(job.headerList, ("Content-Type: " + r.contentType).c_str());
  // No "Expect: 100-continue" pause before larger bodies.
  job.headerList = curl_slist_append(job.headerList, "Expect:");

  switch (r.method) {
    case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    default: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(r.method)); break;
  }
  const bool sendsBody = r.method == HttpMethod::Post || r.method == HttpMethod::Put || r.method == HttpMethod::Patch ||
                         (r.method == HttpMethod::Delete && !r.body.empty());
  if (sendsBody && r.chunkBytes > 0) {
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(r.method));
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &OnUpload);
    curl_easy_setopt(easy, CURLOPT_READDATA, &job);
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, static_cast<long>(std::min<std::size_t>(r.chunkBytes, 2 * 1024 * 1024)));
    job.headerList = curl_slist_append(job.headerList, "Transfer-Encoding: chunked");
  } else if (sendsBody) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headerList);
}

void Conclude(CurlWorker::Job& job, CURLcode code) {
  HttpResponse& response = job.response;
  if (code != CURLE_OK) {
    response.result = HttpResult::ConnectionError;
    response.error = job.error[0] ? job.error : curl_easy_strerror(code);
    if (job.headerBytes > HttpRequest::kMaxHeaderBytes) {
      response.error = "the answer's headers are larger than " + std::to_string(HttpRequest::kMaxHeaderBytes) + " bytes";
      response.headers.clear();
    } else if (job.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      response.error = "the answer is larger than " + std::to_string(job.request.maxAnswerBytes) + " bytes";
    }
    // A cut-off answer is no answer: nothing half-read reaches a reader.
    response.body.clear();
    return;
  }
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &response.status);
  response.result = response.status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
  if (response.result == HttpResult::ProtocolError) response.error = "HTTP status " + std::to_string(response.status);
}

} // namespace

CurlWorker::CurlWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  // Started last, because Run uses _multi straight away.
  _thread = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(_multi));
  // The thread must have ended before the multi handle it uses is freed.
  _thread.join();
  curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

CurlWorker& CurlWorker::Shared() {
  static CurlWorker worker;
  return worker;
}

void CurlWorker::Submit(HttpRequest request, Done done) {
  auto job = std::make_unique<Job>();
  job->request = std::move(request);
  job->done = std::move(done);
  {
    std::lock_guard lock(_mutex);
    _incoming.push_back(std::move(job));
  }
  // A wakeup sent while the thread is not polling makes its next poll return at once, so a job
  // queued just after the swap in Run does not wait out the poll.
  curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

void CurlWorker::Run() {
  auto* multi = static_cast<CURLM*>(_multi);
  for (;;) {
    std::vector<std::unique_ptr<Job>> queued;
    {
      std::lock_guard lock(_mutex);
      if (_stop) break;
      queued.swap(_incoming);
    }
    StartQueued(queued);
    int running = 0;
    curl_multi_perform(multi, &running);
    FinishDone();
    // Sleeps until there is socket activity, a wakeup or a curl time-out, for at most 1000 ms.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  CancelAll();
}

void CurlWorker::StartQueued(std::vector<std::unique_ptr<Job>>& queued) {
  for (auto& job : queued) {
    job->easy = curl_easy_init();
    Configure(*job);
    curl_multi_add_handle(static_cast<CURLM*>(_multi), job->easy);
    _running.push_back(std::move(job));
  }
}

void CurlWorker::FinishDone() {
  auto* multi = static_cast<CURLM*>(_multi);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Handle and result are copied out first, since the message is no longer valid once the handle
    // is removed.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    auto it = std::find_if(_running.begin(), _running.end(), [easy](const auto& j) { return j->easy == easy; });
    if (it == _running.end()) continue;
    std::unique_ptr<Job> job = std::move(*it);
    _running.erase(it);
    curl_multi_remove_handle(multi, easy);
    Conclude(*job, code);
    // Called without _mutex held, so the callback may itself call Submit.
    job->done(std::move(job->response));
  }
}

void CurlWorker::CancelAll() {
  std::vector<std::unique_ptr<Job>> jobs = std::move(_running);
  {
    std::lock_guard lock(_mutex);
    for (auto& job : _incoming) jobs.push_back(std::move(job));
    _incoming.clear();
  }
  for (auto& job : jobs) {
    if (job->easy) curl_multi_remove_handle(static_cast<CURLM*>(_multi), job->easy);
    // Discards any partly received body or headers, so the callback sees only the cancellation
    // text.
    job->response = HttpResponse{};
    job->response.error = "the transfer was cancelled: the game is closing";
    job->done(std::move(job->response));
  }
}

} // namespace Corvel
