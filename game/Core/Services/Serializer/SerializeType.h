#pragma once

namespace Core::Services::Serializer {

/// The record formats the serializer names; the values are stable.
enum class SerializeType { Binary = 0, Xml = 1, Json = 2 };

} // namespace Core::Services::Serializer
