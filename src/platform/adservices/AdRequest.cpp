/*
 * Fills in an ad request step by step: each setter writes to the builder's own request and returns
 * the builder, so calls chain until Build copies the result out.
 */
#include "platform/adservices/AdRequest.h"

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string deviceId)
{
    request.devices.push_back(std::move(deviceId));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword)
{
    request.words.push_back(std::move(keyword));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetGender(AdGender gender)
{
    request.audienceGender = gender;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetBirthday(AdDate birthday)
{
    request.audienceBirthday = birthday;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool childDirected)
{
    // Tagging with false still counts as tagged, unlike never having been asked.
    request.childTagged = true;
    request.childDirectedFlag = childDirected;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value)
{
    // A repeated key replaces the earlier value.
    request.extraParameters[std::move(key)] = std::move(value);
    return *this;
}
