#include "framework/pools/SimpleStandalonePool.h"

namespace Orvo {

using namespace Engine;

SimpleStandalonePool::SimpleStandalonePool(Asset<Template> prototype, int itemsCountToPrewarm, std::string name)
    : _poolWorldObject(SceneObject::Create(name.empty() ? "SimpleStandalonePool" : std::move(name)))
    , _copies(std::move(prototype), *_poolWorldObject)
{
    _copies.Prewarm(itemsCountToPrewarm);
}

void SimpleStandalonePool::Release(Component& instance)
{
    if (_poolWorldObject && !_copies.TryPutBackUpright(instance.Host())) {
        PooledCopies::LogForeignRelease(instance.Host(), *_poolWorldObject);
    }
}

}
