#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's canvas sorting layers, drawn in list order (later on top). "Default" always
// exists; a name that is not defined sorts as "Default".
class SortingLayers {
public:
    static void Define(const std::vector<std::string>& namesInDrawOrder);
    static int ValueOf(const std::string& name);
    static bool Has(const std::string& name);
    static const std::vector<std::string>& Names();
};

}  // namespace engine
