#pragma once
// Physics layers by name. A scene object carries a layer number (0 to 31);
// this table gives the numbers the game refers to by name, and a mask says
// which layers a query looks at (bit n set: layer n counts). The table is
// fixed: "Default" is where every object starts, "Actor" holds the units a
// pupil can pick on the board.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Corvel {

class LayerMask {
public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kActor = 8;

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of the layer, or an empty text for an unnamed or invalid one.
  static std::string_view LayerToName(int layer);
  // The mask of the named layers; an unknown name adds nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  static constexpr LayerMask Everything() { return LayerMask(~std::uint32_t{0}); }
  static constexpr LayerMask Nothing() { return LayerMask(0); }
  // Only that layer; nothing for a number outside 0 to 31.
  static constexpr LayerMask Only(int layer) {
    return LayerMask(layer >= 0 && layer < kLayerCount ? std::uint32_t{1} << layer : 0);
  }

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t value) : _value(value) {}

  constexpr std::uint32_t Value() const { return _value; }
  constexpr bool Contains(int layer) const { return (_value & Only(layer)._value) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(_value | other._value); }
  constexpr bool operator==(const LayerMask&) const = default;

private:
  std::uint32_t _value = ~std::uint32_t{0};
};

} // namespace Corvel
