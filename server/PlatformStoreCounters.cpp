// The rate limits' counters, in the database so that any server over it
// knows what the others counted.
#include "server/PlatformStore.h"

#include <algorithm>

namespace ZarvoPlatform {

std::optional<Counter> PlatformStore::ReadCounter(std::string_view book, std::string_view name) {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare("SELECT amount, touched_at FROM rate_counters WHERE book = ? AND name = ?");
  select.Bind(1, book).Bind(2, name);
  if (!select.Step()) return std::nullopt;
  return Counter{select.Real(0), select.Int(1)};
}

Counter PlatformStore::UpdateCounter(std::string_view book, std::string_view name, std::int64_t forgetBefore,
                                     const std::function<Counter(const std::optional<Counter>&)>& change) {
  std::lock_guard hold(_lock);
  SqlTransaction transaction(*_db);
  _db->Prepare("DELETE FROM rate_counters WHERE book = ? AND touched_at < ?").Bind(1, book).Bind(2, forgetBefore).Run();
  // The row is made first (touched at -1: new) and then held, so two
  // servers counting the same new name take turns like any other two.
  _db->Prepare("INSERT INTO rate_counters (book, name, amount, touched_at) VALUES (?, ?, 0, -1) "
               "ON CONFLICT(book, name) DO NOTHING")
      .Bind(1, book)
      .Bind(2, name)
      .Run();
  std::optional<Counter> counter;
  {
    auto select = _db->Prepare("SELECT amount, touched_at FROM rate_counters WHERE book = ? AND name = ?" +
                               std::string(_db->HoldRows()));
    select.Bind(1, book).Bind(2, name);
    if (select.Step() && select.Int(1) >= 0) counter = Counter{select.Real(0), select.Int(1)};
  }
  Counter changed = change(counter);
  _db->Prepare("UPDATE rate_counters SET amount = ?, touched_at = ? WHERE book = ? AND name = ?")
      .Bind(1, changed.amount)
      .Bind(2, std::max<std::int64_t>(0, changed.touchedAt))
      .Bind(3, book)
      .Bind(4, name)
      .Run();
  transaction.Commit();
  return changed;
}

void PlatformStore::ForgetCounter(std::string_view book, std::string_view name) {
  std::lock_guard hold(_lock);
  _db->Prepare("DELETE FROM rate_counters WHERE book = ? AND name = ?").Bind(1, book).Bind(2, name).Run();
}

} // namespace ZarvoPlatform
