/*
 * Remembers the installing thread and the current world's queue, so that other threads can tell
 * where they run and post work back. Installing again replaces all three values.
 */
#include "framework/schedule/HCorvelContextUtil.h"

#include <atomic>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace Halvorn {

namespace {

// Written on the main thread, read from workers: atomics, not a lock.
std::atomic<std::thread::id> gMainThread{};
std::atomic<std::uint32_t> gMainThreadId{0};
std::atomic<std::shared_ptr<Corvel::MainThreadQueue>> gContext{};

} // namespace

void HCorvelContextUtil::Install() {
  gMainThread.store(std::this_thread::get_id());
  gMainThreadId.store(CurrentThreadId());
  // Stored last: IsInstalled tests this pointer, so a thread that sees it set also finds both
  // thread ids written.
  gContext.store(Corvel::World::Current().MainThreadShared());
}

bool HCorvelContextUtil::IsInstalled() { return gContext.load() != nullptr; }

std::uint32_t HCorvelContextUtil::CorvelThreadId() { return gMainThreadId.load(); }

std::shared_ptr<Corvel::MainThreadQueue> HCorvelContextUtil::CorvelSynchronizationContext() { return gContext.load(); }

bool HCorvelContextUtil::IsMainThread() { return IsInstalled() && gMainThread.load() == std::this_thread::get_id(); }

std::uint32_t HCorvelContextUtil::CurrentThreadId() {
  // The hash is cut to 32 bits and two threads could share a value, so IsMainThread compares the
  // full ids.
  return static_cast<std::uint32_t>(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

} // namespace Halvorn
