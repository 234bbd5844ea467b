#pragma once

namespace game {

// The language texts are shown in. The device settings' owner ("GlobalDataProxy") implements it;
// `DataTableProxy` finds it by that name, so the tables do not depend on the profile's classes.
class LanguageQuery {
public:
    virtual ~LanguageQuery() = default;
    virtual int Localization() const = 0;
};

}  // namespace game
