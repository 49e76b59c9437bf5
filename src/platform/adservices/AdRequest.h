// What the game tells an ad SDK when it asks for an ad: test devices, a keyword, the audience
// and extra parameters. Built once per load with AdRequest::Builder.
#pragma once
#include <map>
#include <string>
#include <vector>

enum class AdGender { Unknown, Male, Female };

struct AdDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const AdDate&) const = default;
};

class AdRequest {
public:
    class Builder;

    const std::vector<std::string>& testDevices() const { return devices; }
    const std::vector<std::string>& keywords() const { return words; }
    AdGender gender() const { return audienceGender; }
    const AdDate& birthday() const { return audienceBirthday; }
    // Unset until a builder says either way.
    bool childDirectedTagged() const { return childTagged; }
    bool childDirected() const { return childDirectedFlag; }
    const std::map<std::string, std::string>& extras() const { return extraParameters; }

    bool operator==(const AdRequest&) const = default;

private:
    friend class Builder;

    std::vector<std::string> devices;
    std::vector<std::string> words;
    AdGender audienceGender = AdGender::Unknown;
    AdDate audienceBirthday;
    bool childTagged = false;
    bool childDirectedFlag = false;
    std::map<std::string, std::string> extraParameters;
};

class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string deviceId);
    Builder& AddKeyword(std::string keyword);
    Builder& SetGender(AdGender gender);
    Builder& SetBirthday(AdDate birthday);
    Builder& TagForChildDirectedTreatment(bool childDirected);
    Builder& AddExtra(std::string key, std::string value);
    AdRequest Build() const { return request; }

private:
    AdRequest request;
};
