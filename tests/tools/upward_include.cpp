// A source of a lower layer that includes a header of the layer above it
// (UPWARD_HEADER, set by tests/CMakeLists.txt). It must not compile: the lower
// layer's target does not see the upper layer's header folder.
#include UPWARD_HEADER
