#pragma once
// Base of the framework's data records: a signed 64-bit id, 0 unless set, a
// shallow copy, and binary reading and writing that derived records override
// (the base record reads and writes nothing).
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>

namespace Halvorn {

class HNetData {
public:
  virtual ~HNetData() = default;

  std::int64_t Guid() const { return _guid; }
  void SetGuid(std::int64_t guid) { _guid = guid; }

  // A copy of every field; objects the record refers to are shared.
  virtual std::shared_ptr<HNetData> Clone() const { return std::make_shared<HNetData>(*this); }
  virtual void Read(std::istream& reader) { (void)reader; }
  virtual void Write(std::ostream& writer) const { (void)writer; }

private:
  std::int64_t _guid = 0;
};

} // namespace Halvorn
