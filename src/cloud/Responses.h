#pragma once

#include "cloud/Prelude.h"

namespace Varnek::Nimbrel::Utility::Responses {

/// What went wrong, of a kind that callers tell apart.
enum class FailureKind : std::uint8_t {
    /// The game server answered with an error status.
    ServerError,
    /// The request ran out of time or was abandoned.
    Cancelled,
    /// No answer came: no server, no network, a bad certificate.
    HttpRequest,
    /// The session's access or refresh token has expired.
    Session,
    /// No storage object was found.
    NotFound,
    /// A loaded value could not be read.
    JsonRead,
    /// The player could not be signed in to the games services.
    Authentication,
};

struct Failure {
    FailureKind kind = FailureKind::HttpRequest;
    /// The HTTP status of a server error; 0 otherwise.
    int status = 0;
    std::string message;

    /// The kind's name, for messages.
    [[nodiscard]] std::string_view TypeName() const;
};

class IResponse {
public:
    [[nodiscard]] virtual bool Failed() const = 0;

protected:
    ~IResponse() = default;
};

/// The outcome of a call: its payload, or the failure that took its place. `Response<>` has no payload.
template <class T = void>
class Response final : public IResponse {
public:
    Response() = default;
    Response(T payload)
        : _payload(std::move(payload))
    {
    }
    Response(Failure failure)
        : _exception(std::move(failure))
    {
    }

    [[nodiscard]] bool Failed() const override { return _exception.has_value(); }
    /// The default value after a failure.
    [[nodiscard]] const T& Payload() const { return _payload; }
    [[nodiscard]] const std::optional<Failure>& Exception() const { return _exception; }

private:
    T _payload{};
    std::optional<Failure> _exception;
};

template <>
class Response<void> final : public IResponse {
public:
    Response() = default;
    Response(std::optional<Failure> failure)
        : _exception(std::move(failure))
    {
    }
    Response(Failure failure)
        : _exception(std::move(failure))
    {
    }

    [[nodiscard]] bool Failed() const override { return _exception.has_value(); }
    [[nodiscard]] const std::optional<Failure>& Exception() const { return _exception; }

private:
    std::optional<Failure> _exception;
};

}
