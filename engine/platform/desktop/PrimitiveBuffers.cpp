/*
 * Builds one vertex array per primitive kind, combining fixed vertex and index buffers with an
 * instance buffer that Draw refills on each call. MeshInstance::Make packs an object's values into
 * the layout those attributes read, so the struct, the offsets and the locations have to change
 * together. The constructor, Draw and the destructor all need the GL context current.
 */
#include "engine/platform/desktop/PrimitiveBuffers.h"

#include <cstddef>
#include <cstring>

#include "engine/render/PrimitiveGeometry.h"

namespace Corvel::Desktop {

namespace {

// Attribute locations, shared with the scene and shadow shaders.
constexpr GLuint kPosition = 0, kNormal = 1, kModel = 2, kNormalMatrix = 6, kColor = 9, kReceive = 10;

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void InstanceAttribute(GLuint location, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // The pointer call records whichever buffer is bound to GL_ARRAY_BUFFER, so the instance buffer
  // must be bound beforehand.
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offset));
  // Divisor 1 advances the attribute once per instance instead of once per vertex.
  glVertexAttribDivisor(location, 1);
}

} // namespace

MeshInstance MeshInstance::Make(const Matrix4x4& world, Color color, bool receiveShadows) {
  MeshInstance instance{};
  for (unsigned i = 0; i < 16; ++i) instance.model[i] = world.m[i];
  // Normals take the inverse transpose, so squashed boxes keep faces lit right.
  Matrix4x4 normal = world.Inverse().Transpose();
  // Only the upper 3 × 3 part is kept, stored column by column. A box scaled to 0.1 in y gets a y
  // factor of 10 here.
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) instance.normal[column * 3 + row] = normal.Get(row, column);
  }
  instance.color[0] = color.r;
  instance.color[1] = color.g;
  instance.color[2] = color.b;
  instance.color[3] = color.a;
  instance.receiveShadows = receiveShadows ? 1.0f : 0.0f;
  return instance;
}

bool MeshInstance::operator==(const MeshInstance& other) const {
  // Comparing bytes works because the struct is 30 floats with no padding. It is stricter than
  // comparing values: 0.0 and -0.0 count as different.
  return std::memcmp(this, &other, sizeof(MeshInstance)) == 0;
}

PrimitiveBuffers::PrimitiveBuffers() {
  for (PrimitiveMesh kind : AllPrimitiveMeshes()) {
    MeshData data = PrimitiveGeometry::Build(kind);
    // The enum value is the array index, so every kind must stay below kMeshCount.
    Buffers& b = _meshes[static_cast<std::size_t>(kind)];
    glGenVertexArrays(1, &b.vertexArray);
    glBindVertexArray(b.vertexArray);
    glGenBuffers(1, &b.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &b.indices);
    // The vertex array remembers this binding, so it has to be bound already; Draw then gets the
    // indices by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    b.indexCount = static_cast<GLsizei>(data.indices.size());
    glGenBuffers(1, &b.instances);
    glBindBuffer(GL_ARRAY_BUFFER, b.instances);
    for (GLuint column = 0; column < 4; ++column) {
      // A matrix attribute takes one location per column: the model fills 2 to 5 and the normal
      // matrix 6 to 8. Model column 1 starts 16 bytes in.
      InstanceAttribute(kModel + column, 4, offsetof(MeshInstance, model) + column * 4 * sizeof(float));
    }
    for (GLuint column = 0; column < 3; ++column) {
      InstanceAttribute(kNormalMatrix + column, 3, offsetof(MeshInstance, normal) + column * 3 * sizeof(float));
    }
    InstanceAttribute(kColor, 4, offsetof(MeshInstance, color));
    InstanceAttribute(kReceive, 1, offsetof(MeshInstance, receiveShadows));
  }
  glBindVertexArray(0);
}

PrimitiveBuffers::~PrimitiveBuffers() {
  for (Buffers& b : _meshes) {
    glDeleteBuffers(1, &b.vertices);
    glDeleteBuffers(1, &b.indices);
    glDeleteBuffers(1, &b.instances);
    glDeleteVertexArrays(1, &b.vertexArray);
  }
}

void PrimitiveBuffers::Draw(PrimitiveMesh mesh, const std::vector<MeshInstance>& instances) {
  if (instances.empty()) return;
  Buffers& b = _meshes[static_cast<std::size_t>(mesh)];
  glBindVertexArray(b.vertexArray);
  // The array buffer binding is not part of the vertex array, so it is set again before uploading.
  glBindBuffer(GL_ARRAY_BUFFER, b.instances);
  auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
  // Capacity starts at 0, so the first draw allocates. It only grows: after 81 instances, a draw
  // of 50 overwrites the front of the same storage. Reallocating keeps the buffer's name, so the
  // attribute pointers stay valid.
  if (instances.size() > b.instanceCapacity) {
    glBufferData(GL_ARRAY_BUFFER, bytes, instances.data(), GL_STREAM_DRAW);
    b.instanceCapacity = instances.size();
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
  }
  // The null pointer means offset 0 in the bound index buffer.
  glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
}

} // namespace Corvel::Desktop
