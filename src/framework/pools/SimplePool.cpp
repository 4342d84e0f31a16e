#include "framework/pools/SimplePool.h"

namespace Orvo {

void SimplePool::Describe(Engine::Fields& fields)
{
    fields.Add("template", _template);
}

void SimplePool::Init(int itemsCountToPrewarm)
{
    if (!_copies) {
        _copies.emplace(_template, Host());
    }
    _copies->Prewarm(itemsCountToPrewarm);
}

void SimplePool::Release(Engine::Component& instance)
{
    if (IsAlive() && !(_copies && _copies->TryPutBackUpright(instance.Host()))) {
        PooledCopies::LogForeignRelease(instance.Host(), Host());
    }
}

}
