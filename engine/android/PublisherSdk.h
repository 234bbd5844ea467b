#pragma once

#include "engine/android/JavaValue.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class JavaVM;
struct AndroidSimConfig;

// One call the game made into the publisher SDK, arguments as text.
struct SdkCall {
    std::string method;
    std::vector<std::string> args;
};

// The simulated publisher SDK: the Java class "com.tarn.androidsdk.UAMain" with its static
// methods. It records every call and answers the way the real SDK does, with messages to the
// object "AndroidSDKListener" in a later frame, as the configuration says.
class PublisherSdk {
public:
    static constexpr const char* ClassName = "com.tarn.androidsdk.UAMain";
    static constexpr const char* Receiver = "AndroidSDKListener";
    // In the data folder: the last order number the simulated store handed out.
    static constexpr const char* OrderCountFile = "sim_store_orders.txt";

    static PublisherSdk& Get();

    explicit PublisherSdk(const AndroidSimConfig& config) : config(config) {}

    // Defines the class and its methods in the phone's Java runtime.
    void Install(JavaVM& vm);
    void Reset();

    const std::vector<SdkCall>& Calls() const { return calls; }
    int CallCount(const std::string& method) const;
    // Method names of the calls, in order.
    std::vector<std::string> CallNames() const;
    // Events given to "reportEvent": name and value text.
    const std::vector<std::pair<std::string, std::string>>& Events() const { return events; }
    const std::string& InitJson() const { return initJson; }
    bool HasContext() const { return hasContext; }

private:
    void Record(const std::string& method, const JavaArgs& args);
    void Reply(const std::string& method, const std::string& text, bool sensitive = false);
    static std::string Arg(const JavaArgs& args, size_t i);

    void Purchase(const std::string& productId);
    // A real store never hands out one order id twice: the count lives in the data folder, so
    // it goes on across runs on the same folder.
    std::string NextOrderId();
    void DeliverPendingOrders();
    void AnswerPrices(const std::string& list);
    void Login(bool google);
    void Download(const std::string& url, const std::string& fileName);

    const AndroidSimConfig& config;
    std::vector<SdkCall> calls;
    std::vector<std::pair<std::string, std::string>> events;
    std::string initJson;
    bool hasContext = false;
    bool pendingDelivered = false;
    int orderCounter = 0;  // orders of this run when there is no data folder
};

}  // namespace engine
