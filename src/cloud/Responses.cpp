/*
 * Gives each failure kind the fixed name that messages show, which is not always the enumerator's
 * own: Cancelled gives RequestCancelled.
 */
#include "cloud/Responses.h"

namespace Varnek::Nimbrel::Utility::Responses {

std::string_view Failure::TypeName() const
{
    switch (kind) {
    case FailureKind::ServerError: return "ServerErrorResponse";
    case FailureKind::Cancelled: return "RequestCancelled";
    case FailureKind::HttpRequest: return "HttpRequestFailure";
    case FailureKind::Session: return "SessionFailure";
    case FailureKind::NotFound: return "NotFoundFailure";
    case FailureKind::JsonRead: return "JsonReadFailure";
    case FailureKind::Authentication: return "AuthenticationFailure";
    }
    // Reached only by a value that is none of the enumerators.
    return "Failure";
}

}
