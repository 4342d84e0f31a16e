#include "framework/pools/TypesPool.h"

#include "framework/OrvoLogger.h"

namespace Orvo {

using namespace Engine;

void TypesPool::Describe(Fields& fields)
{
    fields.Add("prototypes", _prototypes);
}

void TypesPool::Init(int itemsCountToPrewarm)
{
    if (itemsCountToPrewarm == 0) {
        return;
    }
    for (const auto& prototype : _prototypes) {
        const IPoolable& entity = prototype->Prototype().Get<IPoolable>();
        const auto [copies, isNew] = _copiesByType.try_emplace(typeid(entity), prototype, Host());
        if (isNew) {
            copies->second.Prewarm(itemsCountToPrewarm);
        } else {
            OrvoLogger::LogWarning("Duplicated entity in types pool of type {}.", TypeName(typeid(entity)));
        }
    }
}

void TypesPool::Release(Component& entity)
{
    if (!IsAlive() || !entity.IsAlive()) {
        return;
    }
    SceneObject& copy = entity.Host();
    const auto found = _copiesByType.find(typeid(entity));
    PooledCopies* copies = found != _copiesByType.end() ? &found->second : nullptr;
    if (copies && copies->TryPutBack(copy)) {
        copy.Get<IPoolable>().MarkAlive(false);
        return;
    }

    Log::Error("An attempt to release entity which is not under control of the pool: {}", copy.Name());
    if (!copies || !copies->IsResting(copy)) {
        copy.Destroy();
    }
}

IPoolable* TypesPool::Get(const std::type_info& type)
{
    const auto copies = _copiesByType.find(type);
    if (copies == _copiesByType.end()) {
        OrvoLogger::LogError("Pool {} has no prototype of type {}.", Host().Name(), TypeName(type));
        return nullptr;
    }
    IPoolable& entity = copies->second.Take().Get<IPoolable>();
    entity.MarkAlive(true);
    return &entity;
}

}
