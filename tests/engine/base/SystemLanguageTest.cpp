// The machine's language from locale names and the locale variables.
#include "engine/base/SystemLanguage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace engine {
namespace {

TEST(SystemLanguage, LocaleNamesMapToPlatformNumbers) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Together the rows show that case is ignored, that "_" and "-" both separate, and that an
  // encoding or "@" suffix is dropped. A script outranks the region: "zh-Hant-CN" is Traditional
  // although "zh_CN" is Simplified. A whole word such as "english" is no language code.
  const Case cases[] = {
      {"pt_BR.UTF-8", SystemLanguage::Portuguese},  {"PT-br", SystemLanguage::Portuguese},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional}, {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified}, {"zh", SystemLanguage::Chinese},
      {"zh.UTF-8", SystemLanguage::Chinese},        {"de_DE@euro", SystemLanguage::German},
      {"en_US.UTF-8", SystemLanguage::English},     {"in_ID", SystemLanguage::Indonesian},
      {"vi_VN", SystemLanguage::Vietnamese},        {"pl_PL.UTF-8", SystemLanguage::Unknown},
      {"C", SystemLanguage::Unknown},               {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},                {"english", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, CodesForTheCommandLine) {
  // The form is what counts here, with an optional script, region, encoding or modifier after a
  // code of two or three letters.
  for (const char* good : {"de", "pt_BR", "zh-Hant-TW", "sr@latin", "pt_BR.UTF-8", "fil"}) {
    EXPECT_TRUE(IsLocaleCode(good)) << good;
  }
  // One letter is too short and "deutsch" too long; digits, spaces, shell characters and a missing
  // language part are refused as well.
  for (const char* bad : {"", "d", "deutsch", "de_DE;rm -rf", "12", "de DE", "_DE"}) {
    EXPECT_FALSE(IsLocaleCode(bad)) << bad;
  }
}

TEST(SystemLanguage, TheLocaleVariablesInTheirOrderAndTheOverrideAboveThem) {
  // The two stronger variables are removed first, since a value from the machine running the test
  // would hide LANG.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::French);
  // LC_MESSAGES outranks LANG, which is still set to French. The changed answer also shows that
  // the environment is read again and not remembered from the first call.
  setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Italian);
  setenv("LC_ALL", "", 1);  // set but empty: not a choice
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Italian);
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Korean);
  // LC_ALL still says Korean, so Thai can come only from the override. LocaleText gives back the
  // override's own text.
  DeviceLanguage::SetOverride("th");
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Thai);
  EXPECT_EQ(DeviceLanguage::LocaleText(), "th");
  // Clearing the override uncovers the environment again, with LC_ALL on top.
  DeviceLanguage::SetOverride(std::nullopt);
  EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Korean);
}

}  // namespace
}  // namespace engine
