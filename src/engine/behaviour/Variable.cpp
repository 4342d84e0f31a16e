/*
 * Changes a variable's value but keeps its declared type.
 */
#include "engine/behaviour/Variable.h"

namespace Engine::Behaviour {

void Variable::Set(Value value)
{
    const int* whole = std::get_if<int>(&value);
    const float* fractional = std::get_if<float>(&value);
    // The same type is stored as it is. Only numbers convert: a bool given to a whole variable
    // throws.
    if (value.index() == _value.index()) {
        _value = std::move(value);
    } else if (whole && HoldsNumber()) {
        _value = static_cast<float>(*whole);
    } else if (fractional && HoldsNumber()) {
        // A whole variable given 2.7 becomes 3.
        _value = RoundToInt(*fractional);
    } else {
        ThrowWrongType();
    }
}

bool Variable::HoldsNumber() const
{
    return std::holds_alternative<int>(_value) || std::holds_alternative<float>(_value);
}

void Variable::ThrowWrongType() const
{
    throw std::logic_error(fmt::format("The tree variable \"{}\" is declared with another type.", _name));
}

}
