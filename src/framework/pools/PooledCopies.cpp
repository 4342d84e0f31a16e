#include "framework/pools/PooledCopies.h"

#include "framework/OrvoLogger.h"

namespace Orvo {

using namespace Engine;

PooledCopies::PooledCopies(Asset<Template> prototype, SceneObject& holder)
    : _prototype(std::move(prototype))
    , _holder(holder)
{
}

bool PooledCopies::IsResting(const SceneObject& copy) const
{
    return std::find(_inactive.begin(), _inactive.end(), &copy) != _inactive.end();
}

void PooledCopies::Prewarm(int count)
{
    for (int made = 0; made < count; ++made) {
        SceneObject& copy = _prototype->Instantiate(&*_holder);
        copy.SetLocalPosition({});
        copy.SetActive(false);
        _inactive.emplace_back(copy);
    }
}

SceneObject& PooledCopies::Take()
{
    while (!_inactive.empty() && !_inactive.front()) {
        _inactive.pop_front();
    }
    if (_inactive.empty()) {
        Prewarm(1);
    }
    _active.push_back(std::move(_inactive.front()));
    _inactive.pop_front();
    return *_active.back();
}

bool PooledCopies::TryPutBack(SceneObject& copy)
{
    std::erase_if(_active, [](const auto& inUse) { return !inUse; });
    if (std::erase(_active, &copy) == 0) {
        return false;
    }
    copy.SetActive(false);
    copy.EndActivitiesInSubtree();
    copy.SetParent(&*_holder);
    copy.SetLocalPosition({});
    _inactive.emplace_back(copy);
    return true;
}

bool PooledCopies::TryPutBackUpright(SceneObject& copy)
{
    if (!TryPutBack(copy)) {
        return false;
    }
    copy.SetLocalRotation({});
    copy.SetLocalScale(1.0f);
    return true;
}

void PooledCopies::LogEarlyUse(const SceneObject& pool)
{
    OrvoLogger::LogError("An attempt to use pool {} before initialization completed.", pool.Name());
}

void PooledCopies::LogForeignRelease(const SceneObject& instance, const SceneObject& pool)
{
    OrvoLogger::LogError(
        "An attempt to release object {} to pool, which is already released or is not under control of pool {}",
        instance.Name(), pool.Name());
}

void PooledCopies::LogWrongType(const std::type_info& type) const
{
    OrvoLogger::LogError("Casting {} to {} is not possible.", Prototype().Name(), TypeName(type));
}

}
