#pragma once
// The kinds of store an asset can come from. Only CorvelResources, the
// engine's resource store, loads anything; every other kind yields nothing.
#include <cstdint>

namespace Halvorn {

enum class eAssetType : std::int32_t {
  AddressableAsset = 0,
  CorvelResources = 1,
  AssetBundle = 2,
  HBinary = 3,
  RawBinary = 4,
  Text = 5,
  Json = 6,
  Xml = 7,
  Max = 8,
};

} // namespace Halvorn
