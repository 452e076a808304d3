// Gives a variable another value until the end of the scope.
#pragma once

#include <type_traits>
#include <utility>

template <typename Value>
class scoped_value {
public:
    scoped_value(Value& variable, std::type_identity_t<Value> value)
        : variable_{variable}, previous_{std::exchange(variable, std::move(value))}
    {
    }
    scoped_value(const scoped_value&) = delete;
    scoped_value& operator=(const scoped_value&) = delete;
    ~scoped_value() { variable_ = std::move(previous_); }

private:
    Value& variable_;
    Value previous_;
};
