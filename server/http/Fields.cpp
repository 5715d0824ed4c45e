/*
 * Checks the members of a request's JSON object and turns whatever does not fit into a 400 refusal
 * in one form of words. The typed getters fetch their value through Any, which refuses a missing
 * member, so that they have only the type and range left to check; those for optional members ask
 * Has first.
 */
#include "server/http/Fields.h"

namespace server {

void RefuseField(const std::string& name, const std::string& expectation) {
    throw Refusal(status::kBadRequest, name + " must be " + expectation + ".");
}

int64_t RequireInteger(const Json& value, const std::string& name, int64_t min, int64_t max) {
    // Numbers above INT64_MAX are held unsigned and would wrap in the conversion:
    // 18446744073709551615 would come out as -1 and could pass a range that allows it.
    const bool overflows = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT64_MAX};
    // The library holds 5.0 as a floating-point number, so it is refused although its value is
    // whole.
    if (value.is_number_integer() && !overflows) {
        const auto number = value.get<int64_t>();
        if (number >= min && number <= max) return number;
    }
    RefuseField(name, "an integer from " + std::to_string(min) + " to " + std::to_string(max));
}

Fields::Fields(const Json& object) : _object(object) {
    if (!object.is_object()) RefuseField("The request", "an object");
}

bool Fields::Has(const std::string& name) const {
    const auto found = _object.find(name);
    return found != _object.end() && !found->is_null();
}

const Json& Fields::Any(const std::string& name) const {
    if (!Has(name)) RefuseField(name, "given");
    return _object.at(name);
}

const Json& Fields::Object(const std::string& name) const {
    const Json& value = Any(name);
    if (!value.is_object()) RefuseField(name, "an object");
    return value;
}

const Json& Fields::List(const std::string& name) const {
    const Json& value = Any(name);
    if (!value.is_array()) RefuseField(name, "a list");
    return value;
}

std::string Fields::Text(const std::string& name, size_t maxLength) const {
    // Gives null for another type instead of throwing, so a number gets the same refusal as a text
    // of the wrong length.
    const auto* text = Any(name).get_ptr<const std::string*>();
    if (!text || text->empty() || text->size() > maxLength) {
        RefuseField(name, "a text of 1 to " + std::to_string(maxLength) + " bytes");
    }
    return *text;
}

std::string Fields::TextOrEmpty(const std::string& name) const {
    // Only a missing, null or empty member gives the empty text; a number still reaches Text and
    // is refused.
    return !Has(name) || Any(name) == "" ? std::string() : Text(name);
}

int64_t Fields::Integer(const std::string& name, int64_t min, int64_t max) const {
    return RequireInteger(Any(name), name, min, max);
}

bool Fields::Flag(const std::string& name) const {
    if (!Has(name)) return false;
    if (!Any(name).is_boolean()) RefuseField(name, "true or false");
    return Any(name).get<bool>();
}

}  // namespace server
