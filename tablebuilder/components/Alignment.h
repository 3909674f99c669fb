#pragma once
// Where a control sits in its parent: the class library's alignment, which places a control along
// one edge of what its earlier aligned siblings left free, or lets it fill the rest.

namespace tablebuilder {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

} // namespace tablebuilder
