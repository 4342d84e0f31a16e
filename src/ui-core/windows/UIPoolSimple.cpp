/*
 * Keeps the instances of each entity type in two lists, active and inactive, beside the template
 * they are made from. `Init` fills the map from the template folders and has to run before `Get`,
 * which finds nothing for an unregistered type. An instance moves to the active list when taken
 * and back when released, and a new one is made only when no inactive one is left.
 */
#include "ui-core/windows/UIPoolSimple.h"

#include "framework/OrvoLogger.h"

namespace Orvo::UICore {

using namespace Engine;

void UIPoolSimple::Describe(Fields& fields)
{
    fields.Add("folders", _folders);
}

void UIPoolSimple::Init()
{
    constexpr std::string_view Extension = ".json";
    for (const std::string& folder : _folders) {
        for (const std::string& file : Content::List(folder, Extension)) {
            // One broken template must not take every other window with it.
            Guarded([&] { Register(Asset<Template>::Load(file.substr(0, file.size() - Extension.size()))); });
        }
    }
}

void UIPoolSimple::Register(const Asset<Template>& prototype)
{
    const UIEntity& entity = prototype->Prototype().Get<UIEntity>();
    // The key is the entity's dynamic type, so each class has one template; the first one
    // registered stays and later ones are only logged.
    const auto [entry, isNew] = _instancesByType.try_emplace(typeid(entity), Instances{prototype});
    if (!isNew) {
        OrvoLogger::LogError("Duplicated UIEntity in simple UI pool of type {}.", TypeName(typeid(entity)));
    } else if (entity.Prewarm()) {
        entry->second.inactive.emplace_back(Instantiate(entry->second));
    }
}

UIEntity* UIPoolSimple::Get(const std::type_info& entityType)
{
    // By exact type: asking for a base class doesn't find a template of a derived one.
    const auto entry = _instancesByType.find(entityType);
    if (entry == _instancesByType.end()) {
        return nullptr;
    }
    Instances& instances = entry->second;
    if (instances.inactive.empty()) {
        instances.inactive.emplace_back(Instantiate(instances));
    }
    // Releases append at the back and this takes the front, so the instance that has rested
    // longest is reused first.
    instances.active.push_back(instances.inactive.front());
    instances.inactive.pop_front();
    return instances.active.back().Get();
}

// It is active for a moment, so that every component has been created by the time the entity is bound.
UIEntity& UIPoolSimple::Instantiate(const Instances& instances) const
{
    UIEntity& entity = instances.prototype->Instantiate<UIEntity>(&Host());
    entity.Host().SetActive(false);
    return entity;
}

void UIPoolSimple::Release(UIEntity& entity)
{
    const auto entry = _instancesByType.find(typeid(entity));
    const bool isKnownType = entry != _instancesByType.end();
    if (isKnownType && std::erase(entry->second.active, &entity) > 0) {
        entity.Host().SetActive(false);
        entity.Host().SetParent(&Host());
        entity.Host().EndActivitiesInSubtree();
        entry->second.inactive.emplace_back(entity);
        return;
    }
    Log::Error("An attempt to release ui entity which is not under control of the pool: {}", entity.Host().Name());
    // A second release of a resting instance must not destroy it, since `Get` would still hand it
    // out. One that the pool doesn't hold at all is destroyed.
    if (!isKnownType || std::ranges::count(entry->second.inactive, &entity, &Handle<UIEntity>::Get) == 0) {
        entity.Host().Destroy();
    }
}

}
