// A clean engine and an empty preference store for each test of the player's options, so no
// choice one test stores is read back by the next.
#pragma once
#include "EngineFixture.h"
#include "platform/prefs/PlayerPrefs.h"

class OptionsFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        PlayerPrefs::DeleteAll();
    }
};
