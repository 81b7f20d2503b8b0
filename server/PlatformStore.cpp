/*
 * Keeps pupils, sign-in keys, link codes, progress documents, play records and settings in an SQL
 * database reached through two connections. Writes, and the reads they depend on, run on `_db`
 * under `_lock`; plain lookups run on `_reader` under `_readLock`. Sign-in keys and link codes are
 * stored as digests, so the plain value a caller brings is digested again to find its row. A link
 * code issued for a pupil is later traded for a key, and KeyOwner turns a key back into its pupil.
 * Steps that must succeed together share a transaction, which is rolled back unless Commit is
 * reached.
 */
#include "server/PlatformStore.h"

#include "server/SchemaMigrations.h"
#include "server/Secrets.h"
#include "server/StarDocument.h"

#include <stdexcept>

namespace ZarvoPlatform {

namespace {

// A hash to check against when the login id is unknown, so a wrong id
// takes as long as a wrong password and does not tell which ids exist.
const std::string& DecoyHash() {
  // A static local is initialised once even when threads race to the first call, so the slow hash
  // is made a single time and then shared.
  static const std::string hash = HashPassword("zarvo decoy password");
  return hash;
}

// Expects user_no, login_id, grade and is_guest as columns 0 to 3, so a query that feeds it must
// select them in that order. KeyOwner puts its extra columns after them, at 4 and 5.
PupilRecord ReadPupil(const SqlStatement& row) {
  return PupilRecord{row.Int(0), row.Text(1), static_cast<int>(row.Int(2)), row.Int(3) != 0};
}

} // namespace

PlatformStore::PlatformStore(const std::string& location, const std::optional<GuestAccount>& guest)
    : _db(OpenDatabase(location)) {
  InitSecrets();
  CreateSchema();
  // Opened after the migration, so lookups meet a finished schema. The guest comes last because
  // EnsureGuest reads through this connection and writes through `_db`.
  _reader = OpenDatabase(location);
  if (guest) EnsureGuest(*guest);
}

void PlatformStore::CreateSchema() {
  std::lock_guard hold(_lock);
  MigrateSchema(*_db);
}

// Leaves the row alone when the stored hash already fits the configured password, so an ordinary
// restart writes nothing; otherwise a fresh hash is stored.
void PlatformStore::EnsureGuest(const GuestAccount& guest) {
  // FindPupil takes `_readLock` itself, so it has to be called before this method holds that lock:
  // a std::mutex cannot be locked twice by one thread.
  std::optional<PupilRecord> existing = FindPupil(guest.loginId);
  // A pupil's account is never turned into the guest: its password and
  // stars would then belong to everyone.
  if (existing && !existing->isGuest)
    throw std::runtime_error("the guest login id " + guest.loginId +
                             " belongs to a pupil; choose another with --guest-id");
  if (existing) {
    std::string hash;
    {
      std::lock_guard hold(_readLock);
      auto select = _reader->Prepare("SELECT password_hash FROM pupils WHERE user_no = ?");
      select.Bind(1, existing->userNo);
      if (select.Step()) hash = select.Text(0);
    }
    if (VerifyPassword(hash, guest.password)) return;
  }
  std::string hash = HashPassword(guest.password);
  std::lock_guard hold(_lock);
  // For a guest who already exists the conflict branch changes the password in place, so user_no,
  // and the progress filed under it, stay the same.
  auto upsert = _db->Prepare(
      "INSERT INTO pupils (login_id, grade, password_hash, is_guest) VALUES (?, 1, ?, 1) "
      "ON CONFLICT(login_id) DO UPDATE SET password_hash = excluded.password_hash, is_guest = 1");
  upsert.Bind(1, guest.loginId).Bind(2, hash).Run();
}

AddPupilResult PlatformStore::AddPupil(const std::string& loginId, int grade, std::string_view password,
                                       const std::string& className, const std::string& name) {
  // Hashed before the lock is taken, so other writers do not wait for it. A login that turns out
  // to be taken has cost a hash for nothing.
  std::string hash = HashPassword(password);
  std::lock_guard hold(_lock);
  std::optional<std::int64_t> classNo;
  if (!className.empty()) {
    auto select = _db->Prepare("SELECT class_no FROM classes WHERE name = ?");
    select.Bind(1, className);
    // Ends before the insert, so a mistyped class name does not leave a pupil behind without a
    // class.
    if (!select.Step()) return AddPupilResult::NoSuchClass;
    classNo = select.Int(0);
  }
  auto insert = _db->Prepare(
      "INSERT INTO pupils (login_id, grade, password_hash, class_no, name) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT(login_id) DO NOTHING");
  insert.Bind(1, loginId).Bind(2, grade).Bind(3, hash).Bind(5, name);
  // Without a class, parameter 4 stays unbound; the insert counts on that being stored as NULL.
  if (classNo) insert.Bind(4, *classNo);
  insert.Run();
  // DO NOTHING leaves an existing login as it was and changes 0 rows, so 1 means added. The count
  // is about the connection's latest write, so it must be read while `_lock` still keeps other
  // writes away.
  return _db->Changes() == 1 ? AddPupilResult::Added : AddPupilResult::LoginTaken;
}

std::vector<PupilRecord> PlatformStore::ListPupils() {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare("SELECT user_no, login_id, grade, is_guest FROM pupils ORDER BY user_no");
  std::vector<PupilRecord> pupils;
  while (select.Step()) pupils.push_back(ReadPupil(select));
  return pupils;
}

std::vector<StarTotal> PlatformStore::StarTotalsOfGrade(int grade) {
  std::lock_guard hold(_readLock);
  // The left join keeps pupils who have saved nothing yet: their missing document is read as '{}',
  // so they are listed instead of dropped.
  auto select = _reader->Prepare(
      "SELECT p.login_id, coalesce(s.document, '{}') FROM pupils p LEFT JOIN progress s ON s.user_no = p.user_no "
      "WHERE p.grade = ? AND p.is_guest = 0");
  select.Bind(1, grade);
  std::vector<StarTotal> totals;
  while (select.Step()) {
    std::optional<nlohmann::json> document = ParseStoredStarDocument(select.Text(1));
    totals.push_back({select.Text(0), document ? GameStarTotal(*document) : 0});
  }
  return totals;
}

std::optional<PupilRecord> PlatformStore::FindPupil(const std::string& loginId) {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare("SELECT user_no, login_id, grade, is_guest FROM pupils WHERE login_id = ?");
  select.Bind(1, loginId);
  if (!select.Step()) return std::nullopt;
  return ReadPupil(select);
}

std::optional<std::string> PlatformStore::SignIn(const std::string& loginId, std::string_view password,
                                                 std::int64_t now, std::int64_t expiresAt) {
  std::optional<std::int64_t> userNo;
  // Starts as the decoy and is replaced when the login exists, so the check below has a hash to
  // work on either way. That check must stay ahead of the `userNo` test, or an unknown id would
  // return early.
  std::string hash = DecoyHash();
  {
    std::lock_guard hold(_readLock);
    auto select = _reader->Prepare("SELECT user_no, password_hash FROM pupils WHERE login_id = ?");
    select.Bind(1, loginId);
    if (select.Step()) {
      userNo = select.Int(0);
      hash = select.Text(1);
    }
  }
  // The slow check runs unlocked: other pupils' requests go on meanwhile.
  if (!VerifyPassword(hash, password) || !userNo) return std::nullopt;

  std::string key = NewSignInKey();
  std::lock_guard hold(_lock);
  // Declared after `hold` and so destroyed before it: a rollback caused by an exception still
  // happens under the lock.
  SqlTransaction transaction(*_db);
  // Expired keys of all pupils are cleared at each successful sign-in, which keeps the table from
  // filling with dead rows. A key with expires_at 1000 is removed from second 1000 on, just when
  // KeyOwner starts to refuse it.
  _db->Prepare("DELETE FROM sign_in_keys WHERE expires_at <= ?").Bind(1, now).Run();
  auto insert =
      _db->Prepare("INSERT INTO sign_in_keys (key_digest, user_no, issued_at, expires_at) VALUES (?, ?, ?, ?)");
  insert.BindBlob(1, SignInKeyDigest(key)).Bind(2, *userNo).Bind(3, now).Bind(4, expiresAt).Run();
  transaction.Commit();
  return key;
}

bool PlatformStore::SetPassword(const std::string& loginId, std::string_view password) {
  std::string hash = HashPassword(password);
  std::lock_guard hold(_lock);
  // The is_guest condition makes the guest's login change 0 rows, so it gives false just as an
  // unknown login does.
  _db->Prepare("UPDATE pupils SET password_hash = ? WHERE login_id = ? AND is_guest = 0")
      .Bind(1, hash)
      .Bind(2, loginId)
      .Run();
  return _db->Changes() == 1;
}

std::optional<std::int64_t> PlatformStore::RevokeKeys(const std::string& loginId) {
  std::lock_guard hold(_lock);
  auto select = _db->Prepare("SELECT user_no FROM pupils WHERE login_id = ?");
  select.Bind(1, loginId);
  if (!select.Step()) return std::nullopt;
  const std::int64_t userNo = select.Int(0);
  SqlTransaction transaction(*_db);
  // A link made before the revoke must not bring a key back.
  _db->Prepare("DELETE FROM link_codes WHERE user_no = ?").Bind(1, userNo).Run();
  _db->Prepare("DELETE FROM sign_in_keys WHERE user_no = ?").Bind(1, userNo).Run();
  // Counts the key delete just above, not the link codes before it, so the two deletes must keep
  // this order. A pupil with two keys and one link code gives 2; a pupil with no keys gives 0, not
  // empty.
  const std::int64_t ended = _db->Changes();
  transaction.Commit();
  return ended;
}

std::optional<PupilRecord> PlatformStore::KeyOwner(std::string_view key, std::int64_t now) {
  std::vector<unsigned char> digest = SignInKeyDigest(key);
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare(
      "SELECT p.user_no, p.login_id, p.grade, p.is_guest, k.key_digest, k.expires_at "
      "FROM sign_in_keys k JOIN pupils p ON p.user_no = k.user_no WHERE k.key_digest = ?");
  select.BindBlob(1, digest);
  // expires_at is the first second at which the key no longer works: a key expiring at 1000 is
  // accepted at 999 and refused at 1000.
  if (!select.Step() || !SameDigest(select.Blob(4), digest) || select.Int(5) <= now) return std::nullopt;
  return ReadPupil(select);
}

std::string PlatformStore::IssueLinkCode(std::int64_t userNo, std::int64_t now, std::int64_t expiresAt) {
  std::string code = NewSignInKey();
  std::lock_guard hold(_lock);
  SqlTransaction transaction(*_db);
  // Only expired codes go; live ones stay, so a pupil can hold several working links at once.
  _db->Prepare("DELETE FROM link_codes WHERE expires_at <= ?").Bind(1, now).Run();
  _db->Prepare("INSERT INTO link_codes (code_digest, user_no, expires_at) VALUES (?, ?, ?)")
      .BindBlob(1, SignInKeyDigest(code))
      .Bind(2, userNo)
      .Bind(3, expiresAt)
      .Run();
  transaction.Commit();
  return code;
}

// The code goes in the same transaction as the key is made, so two games
// racing with one link cannot both sign in.
std::optional<std::string> PlatformStore::RedeemLinkCode(std::string_view code, std::int64_t now,
                                                         std::int64_t keyExpiresAt) {
  std::vector<unsigned char> digest = SignInKeyDigest(code);
  std::lock_guard hold(_lock);
  SqlTransaction transaction(*_db);
  std::int64_t userNo = 0;
  bool live = false;
  {
    // Held: another server redeeming the same code waits, then finds it gone.
    auto select = _db->Prepare("SELECT user_no, expires_at, code_digest FROM link_codes WHERE code_digest = ?" +
                               std::string(_db->HoldRows()));
    select.BindBlob(1, digest);
    if (!select.Step() || !SameDigest(select.Blob(2), digest)) return std::nullopt;
    userNo = select.Int(0);
    // Noted instead of returned on, because an expired code must still be deleted and that delete
    // committed.
    live = select.Int(1) > now;
  }
  _db->Prepare("DELETE FROM link_codes WHERE code_digest = ?").BindBlob(1, digest).Run();
  std::optional<std::string> key;
  if (live) {
    key = NewSignInKey();
    _db->Prepare("INSERT INTO sign_in_keys (key_digest, user_no, issued_at, expires_at) VALUES (?, ?, ?, ?)")
        .BindBlob(1, SignInKeyDigest(*key))
        .Bind(2, userNo)
        .Bind(3, now)
        .Bind(4, keyExpiresAt)
        .Run();
  }
  // Reached for an expired code too: its row is gone for good while `key` is still empty.
  transaction.Commit();
  return key;
}

void PlatformStore::RecordLevelClear(std::int64_t userNo, const LevelClear& clear, std::int64_t now) {
  std::lock_guard hold(_lock);
  auto insert =
      _db->Prepare("INSERT INTO level_clears (user_no, grade, stage, level, cleared_at) VALUES (?, ?, ?, ?, ?)");
  insert.Bind(1, userNo).Bind(2, clear.grade).Bind(3, clear.stage).Bind(4, clear.level).Bind(5, now).Run();
}

void PlatformStore::RecordPlayTime(std::int64_t userNo, std::int64_t now) {
  std::lock_guard hold(_lock);
  _db->Prepare("INSERT INTO play_reports (user_no, reported_at) VALUES (?, ?)").Bind(1, userNo).Bind(2, now).Run();
}

LevelClear PlatformStore::LastLevelClear(std::int64_t userNo) {
  std::lock_guard hold(_readLock);
  // The highest id is the clear recorded last, so two clears within the same second still have an
  // order.
  auto select =
      _reader->Prepare("SELECT grade, stage, level FROM level_clears WHERE user_no = ? ORDER BY id DESC LIMIT 1");
  select.Bind(1, userNo);
  if (!select.Step()) return {};
  return LevelClear{static_cast<int>(select.Int(0)), static_cast<int>(select.Int(1)), static_cast<int>(select.Int(2))};
}

std::int64_t PlatformStore::LevelClearCount(std::int64_t userNo) {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare("SELECT count(*) FROM level_clears WHERE user_no = ?");
  select.Bind(1, userNo);
  return select.Step() ? select.Int(0) : 0;
}

std::int64_t PlatformStore::PlayTimeCount(std::int64_t userNo) {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare("SELECT count(*) FROM play_reports WHERE user_no = ?");
  select.Bind(1, userNo);
  return select.Step() ? select.Int(0) : 0;
}

namespace {

// A stored document that no longer reads is kept as it is: answering {} or
// merging into {} would let the next save overwrite every star in it.
nlohmann::json StoredDocument(SqlStatement& select) {
  std::optional<nlohmann::json> stored = ParseStoredStarDocument(select.Text(0));
  if (!stored) throw std::runtime_error("a stored progress document cannot be read");
  return *stored;
}

} // namespace

nlohmann::json PlatformStore::StarDocument(std::int64_t userNo) {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare("SELECT document FROM progress WHERE user_no = ?");
  select.Bind(1, userNo);
  if (!select.Step()) return nlohmann::json::object();
  return StoredDocument(select);
}

std::optional<nlohmann::json> PlatformStore::MergeStarDocument(std::int64_t userNo, const nlohmann::json& upload,
                                                               std::int64_t now) {
  std::lock_guard hold(_lock);
  SqlTransaction transaction(*_db);
  // Another instance may be merging into the same pupil's document: the
  // row is made first, then held until the commit, so the two merges take
  // turns and neither writes over the other's stars. A merge that is too
  // big rolls the empty row back with it.
  _db->Prepare("INSERT INTO progress (user_no, document, updated_at) VALUES (?, '{}', ?) ON CONFLICT(user_no) DO NOTHING")
      .Bind(1, userNo)
      .Bind(2, now)
      .Run();
  auto select = _db->Prepare("SELECT document FROM progress WHERE user_no = ?" + std::string(_db->HoldRows()));
  select.Bind(1, userNo);
  nlohmann::json stored = nlohmann::json::object();
  // If the stored text cannot be read this throws before anything is written over it, and the open
  // transaction is rolled back.
  if (select.Step()) stored = StoredDocument(select);
  nlohmann::json merged = MergeStarDocuments(stored, upload);
  std::string text = merged.dump();
  // The limit is on the merged text in bytes, not on the upload, so a small upload can be refused
  // when the stored document is nearly full. A result of exactly kMaxStarDocumentBytes is kept.
  if (text.size() > kMaxStarDocumentBytes) return std::nullopt;
  auto upsert = _db->Prepare(
      "INSERT INTO progress (user_no, document, updated_at) VALUES (?, ?, ?) "
      "ON CONFLICT(user_no) DO UPDATE SET document = excluded.document, updated_at = excluded.updated_at");
  upsert.Bind(1, userNo).Bind(2, text).Bind(3, now).Run();
  transaction.Commit();
  return merged;
}

// The caller must hold `_readLock`. Shutdown takes it once around two calls; locking here as well
// would lock the same mutex twice.
std::optional<std::string> PlatformStore::Setting(const std::string& name) {
  auto select = _reader->Prepare("SELECT value FROM settings WHERE name = ?");
  select.Bind(1, name);
  if (!select.Step()) return std::nullopt;
  return select.Text(0);
}

std::optional<ShutdownWindow> PlatformStore::Shutdown() {
  std::lock_guard hold(_readLock);
  std::optional<std::string> start = Setting("shutdownStart");
  std::optional<std::string> end = Setting("shutdownEnd");
  if (!start || !end) return std::nullopt;
  return ShutdownWindow{*start, *end};
}

void PlatformStore::SetShutdown(const std::optional<ShutdownWindow>& window) {
  std::lock_guard hold(_lock);
  SqlTransaction transaction(*_db);
  // Removing the old times first lets the insert do without a conflict clause. If the insert
  // fails, the rollback brings the old window back.
  _db->Execute("DELETE FROM settings WHERE name IN ('shutdownStart', 'shutdownEnd')");
  if (window) {
    auto insert = _db->Prepare("INSERT INTO settings (name, value) VALUES ('shutdownStart', ?), ('shutdownEnd', ?)");
    insert.Bind(1, window->startTime).Bind(2, window->endTime).Run();
  }
  transaction.Commit();
}

std::string PlatformStore::IntegrityCheck() {
  // Runs on the reading connection, so other lookups wait until the check is done, while writers
  // are not kept from `_lock`.
  std::lock_guard hold(_readLock);
  return _reader->IntegrityCheck();
}

} // namespace ZarvoPlatform
