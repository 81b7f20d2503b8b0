#pragma once
// The primitive meshes on the graphics card, one vertex array each, drawn
// instanced: every renderer of a mesh kind becomes one instance (its world
// matrix, normal matrix, colour and shadow flag), so a board of 81 tiles is
// one draw call, not 81.
#include <array>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/math/Color.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/PrimitiveMesh.h"

namespace Corvel::Desktop {

// Laid out as the vertex attributes read it.
struct MeshInstance {
  float model[16];
  float normal[9];
  float color[4];
  float receiveShadows;

  static MeshInstance Make(const Matrix4x4& world, Color color, bool receiveShadows);
  // Bit for bit, so a cached shadow map is redrawn on any change at all.
  bool operator==(const MeshInstance& other) const;
};

class PrimitiveBuffers {
public:
  static constexpr std::size_t kMeshCount = 6;

  PrimitiveBuffers();
  ~PrimitiveBuffers();
  PrimitiveBuffers(const PrimitiveBuffers&) = delete;
  PrimitiveBuffers& operator=(const PrimitiveBuffers&) = delete;

  // Uploads the instances and draws them with the program in use.
  void Draw(PrimitiveMesh mesh, const std::vector<MeshInstance>& instances);

private:
  struct Buffers {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint instances = 0;
    GLsizei indexCount = 0;
    std::size_t instanceCapacity = 0;
  };
  std::array<Buffers, kMeshCount> _meshes{};
};

} // namespace Corvel::Desktop
