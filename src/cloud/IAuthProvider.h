#pragma once

#include "cloud/Responses.h"

namespace Varnek::Nimbrel::Authentication {

/// A sign-in that a server session can be made from.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    /// The provider holds what a server sign-in needs.
    [[nodiscard]] virtual bool Authenticated() const = 0;
    virtual Routine Authenticate(Utility::Responses::Response<>& result) = 0;
};

}
