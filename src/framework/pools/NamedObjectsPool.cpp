/*
 * Keeps a set of pooled copies for each template, found by the template's object name. `Init` must
 * run before copies are looked up, because lookups are refused until it has set its flag.
 * Releasing finds the set again through the name of the returned object.
 */
#include "framework/pools/NamedObjectsPool.h"

#include "framework/OrvoLogger.h"

namespace Orvo {

void NamedObjectsPool::Describe(Engine::Fields& fields)
{
    fields.Add("templates", _templates);
}

void NamedObjectsPool::Init(const std::map<std::string, int>& prewarmCountByObjectName)
{
    for (const auto& prototype : _templates) {
        const std::string& name = prototype->Prototype().Name();
        // An existing entry is kept, so templates that share a name share the first one's copies.
        PooledCopies& copies = _copiesByName.try_emplace(name, prototype, Host()).first->second;
        if (const auto count = prewarmCountByObjectName.find(name); count != prewarmCountByObjectName.end()) {
            copies.Prewarm(count->second);
        }
    }
    _isInitialized = true;
}

void NamedObjectsPool::Release(Engine::Component& instance)
{
    // Nothing is put back once the pool or the instance has been destroyed.
    if (!IsAlive() || !instance.IsAlive()) {
        return;
    }
    Engine::SceneObject& copy = instance.Host();
    // A copy must keep its name while in use: under a name the pool doesn't know, its release is
    // logged as foreign.
    const auto copies = _copiesByName.find(copy.Name());
    if (copies != _copiesByName.end() && copies->second.TryPutBackUpright(copy)) {
        copy.SetPosition({});
    } else {
        PooledCopies::LogForeignRelease(copy, Host());
    }
}

PooledCopies* NamedObjectsPool::CopiesNamed(std::string_view key)
{
    if (!_isInitialized) {
        PooledCopies::LogEarlyUse(Host());
        return nullptr;
    }
    const auto copies = _copiesByName.find(key);
    if (copies == _copiesByName.end()) {
        OrvoLogger::LogError("Pool {} has no template named {}.", Host().Name(), key);
        return nullptr;
    }
    return &copies->second;
}

}
