#include "engine/http/Http.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/http/CurlWorker.h"
#include "engine/http/UrlPolicy.h"
#include "engine/log/Log.h"

namespace Corvel {
namespace {

// Tasks waiting for a transfer, by transfer number. Main thread only: the
// transfer thread posts (number, response) and never touches a task, so a
// task is always completed, or abandoned, where game code runs.
struct Waiting {
  TaskSource<HttpResponse> source;
  std::weak_ptr<MainThreadQueue> queue;
};

struct PendingTable {
  std::uint64_t next = 1;
  std::unordered_map<std::uint64_t, Waiting> waiting;
};

PendingTable& Table() {
  // Never destroyed: tasks still waiting at exit stay unresumed instead of
  // resuming coroutines during static destruction.
  static auto* table = new PendingTable;
  return *table;
}

// Tasks of a world that is gone can never be completed; they fail with
// TaskAbandoned here, on the main thread.
void DropOrphans(PendingTable& table) {
  for (auto it = table.waiting.begin(); it != table.waiting.end();) {
    if (it->second.queue.expired()) it = table.waiting.erase(it);
    else ++it;
  }
}

void Complete(std::uint64_t number, HttpResponse response) {
  PendingTable& table = Table();
  auto it = table.waiting.find(number);
  if (it == table.waiting.end()) return;
  TaskSource<HttpResponse> source = std::move(it->second.source);
  table.waiting.erase(it);
  source.SetResult(std::move(response));
}

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
  if (auto refusal = UrlRefusal(request.url)) {
    Log::Warning("Http.Send refused {0}: {1}", request.url, *refusal);
    HttpResponse response;
    response.result = HttpResult::Refused;
    response.error = *refusal;
    return Task<HttpResponse>::FromResult(std::move(response));
  }
  PendingTable& table = Table();
  DropOrphans(table);
  const std::uint64_t number = table.next++;
  std::shared_ptr<MainThreadQueue> queue = World::Current().MainThreadShared();
  Waiting& waiting = table.waiting[number];
  waiting.queue = queue;
  Task<HttpResponse> task = waiting.source.GetTask();
  std::weak_ptr<MainThreadQueue> weakQueue = queue;
  CurlWorker::Shared().Submit(std::move(request), [weakQueue, number](HttpResponse response) {
    if (auto target = weakQueue.lock()) {
      target->Post([number, response = std::move(response)]() mutable { Complete(number, std::move(response)); });
    }
  });
  return task;
}

std::size_t Http::Pending() { return Table().waiting.size(); }

} // namespace Corvel
