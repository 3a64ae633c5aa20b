/*
 * Runs a host's life-cycle calls on a data object and fills its marked fields by reflection.
 * AwakeProxy stores the scene object and the references, binds the fields from them and then calls
 * Awake, so an override of Awake can already use its fields.
 */
#include "ui/view/TGameMB.h"

#include "core/collections/ArrayExpand.h"
#include "engine/base/Log.h"
#include "engine/reflect/Value.h"

namespace Game::Core {

void GameMB::AwakeProxy(Handle<Orvane::SceneObject> rGo, Ptr<const VelumObjects> rObjects) {
    SceneObject = std::move(rGo);
    Objects = std::move(rObjects);
    BindHotfixMB();
    Awake();
}

void GameMB::OnDestroyProxy() {
    // Runs before the handle is cleared, so that an override can still reach SceneObject.
    OnDestroy();
    SceneObject = nullptr;
}

const VelumObject* GameMB::Get(std::string_view rName) const {
    if (!Objects)
        return nullptr;
    const auto found = std::ranges::find(*Objects, rName, &VelumObject::Name);
    return found == Objects->end() ? nullptr : &*found;
}

const VelumObject* GameMB::Get(int nIndex) const {
    return Objects && ArrayExpand::IsValid(*Objects, nIndex) ? &(*Objects)[nIndex] : nullptr;
}

// An error skips just that field, which keeps the value it had; the loop goes on with the next
// one.
void GameMB::BindHotfixMB() {
    for (const Member* field : GetType().Members(MemberKind::Field)) {
        const auto* marker = field->Markers.Find<GameBindingAttribute>();
        if (!marker)
            continue;
        // A name on the marker wins; the index counts only when the name is empty.
        const VelumObject* entry = marker->Name.empty() ? Get(marker->Index) : Get(marker->Name);
        const Type* wanted = field->ValueType->Element;
        if (!entry)
            Log::Error("Not find binding data, please check prefab and hofix script. {0}", field->Name);
        else if (!wanted || entry->Type != wanted->FullName)
            Log::Error("Binding data type is not match. {0}", field->Name);
        else
            field->Set(*this, Value(entry->Object()));
    }
}

} // namespace Game::Core
