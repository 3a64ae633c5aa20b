/*
 * Describes the sorting order as a field of the renderer type.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void Renderer::Describe(TypeBuilder<Renderer>& rType) {
    rType.Field("SortingOrder", &Renderer::SortingOrder);
}

} // namespace Orvane
