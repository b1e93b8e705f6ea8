#pragma once

namespace Arch::Save {

// How a saved type maps onto the data object of a save document. Specialise it for every type
// that goes through the save store; the specialisation provides
//   static constexpr std::string_view TypeName;  // the document's "type" tag
//   static constexpr int Version;                 // the newest data layout written
//   static nlohmann::json Write(const T&);
//   static std::optional<T> Read(const nlohmann::json& data, int version, std::string* error);
// Read fills missing keys with the type's initial values, so older and partial saves load.
template <class T>
struct SaveCodec;

// The saved-game records keep their fields private; their codec reaches them through this.
struct SaveFieldAccess;

}  // namespace Arch::Save
