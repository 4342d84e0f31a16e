#pragma once

#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

/// Makes and reuses entities, from one template for each exact type.
class UIPoolSimple final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Learns the templates, and makes one instance of those that ask to be prewarmed.
    void Init();
    /// The inactive instance that was pooled longest, or a new one; null when the type has no template.
    [[nodiscard]] UIEntity* Get(const std::type_info& entityType);
    /// Also ends the entity's tweens, routines and delayed calls.
    void Release(UIEntity& entity);

private:
    struct Instances {
        Engine::Asset<Engine::Template> prototype;
        std::vector<Engine::Handle<UIEntity>> active;
        std::deque<Engine::Handle<UIEntity>> inactive;
    };

    void Register(const Engine::Asset<Engine::Template>& prototype);
    [[nodiscard]] UIEntity& Instantiate(const Instances& instances) const;

    /// Every template in these content folders is an entity's.
    std::vector<std::string> _folders;
    std::map<std::type_index, Instances> _instancesByType;
};

}
