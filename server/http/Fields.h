#pragma once

#include <cstdint>
#include <string>

#include "server/http/Protocol.h"

namespace server {

// Reads the members of a JSON object from outside. A missing or ill-typed member throws a Refusal that names the
// member and never its value. A null member counts as missing. The object must outlive this view.
class Fields {
public:
    static constexpr size_t kDefaultMaxLength = 512;

    explicit Fields(const Json& object);
    explicit Fields(Json&&) = delete;

    bool Has(const std::string& name) const;
    const Json& Any(const std::string& name) const;
    const Json& Object(const std::string& name) const;
    const Json& List(const std::string& name) const;

    std::string Text(const std::string& name, size_t maxLength = kDefaultMaxLength) const;  // never empty
    std::string TextOrEmpty(const std::string& name) const;
    int64_t Integer(const std::string& name, int64_t min = 0, int64_t max = INT32_MAX) const;
    bool Flag(const std::string& name) const;  // false when missing

private:
    const Json& _object;
};

// The same checks for a value that stands alone.
int64_t RequireInteger(const Json& value, const std::string& name, int64_t min, int64_t max);
[[noreturn]] void RefuseField(const std::string& name, const std::string& expectation);

}  // namespace server
