#pragma once
// The transfer thread: one libcurl multi handle driving every request at
// once. Submit only queues and wakes the thread, so callers never wait on a
// socket; `done` runs on the transfer thread when the transfer ends (also
// for transfers cut short when the worker is destroyed).
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/HttpTypes.h"

namespace Corvel {

class CurlWorker {
public:
  using Done = std::function<void(HttpResponse)>;
  struct Job;  // one transfer with its buffers, on the transfer thread only

  CurlWorker();
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  void Submit(HttpRequest request, Done done);

  // The process's worker, started on first use and stopped at exit.
  static CurlWorker& Shared();

private:
  void Run();
  void StartQueued(std::vector<std::unique_ptr<Job>>& queued);
  void FinishDone();
  void CancelAll();

  void* _multi = nullptr;  // CURLM*, kept out of the header
  std::mutex _mutex;
  std::vector<std::unique_ptr<Job>> _incoming;
  std::vector<std::unique_ptr<Job>> _running;
  bool _stop = false;
  std::thread _thread;
};

} // namespace Corvel
