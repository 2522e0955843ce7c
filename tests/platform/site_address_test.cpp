// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/site_address.h"

#include <gtest/gtest.h>

namespace {

struct AddressRow {
    const char* written;
    const char* base;  // empty: no site
};

}  // namespace

class SiteAddressRows : public ::testing::TestWithParam<AddressRow> {};

TEST_P(SiteAddressRows, OnlyAnHttpAddressWithAHostNamesASite)
{
    const SiteAddress site = SiteAddress::FromText(QString::fromUtf8(GetParam().written));
    EXPECT_EQ(site.Base(), QString::fromLatin1(GetParam().base)) << GetParam().written;
    EXPECT_EQ(site.IsSet(), *GetParam().base != '\0') << GetParam().written;
}

INSTANTIATE_TEST_SUITE_P(
    Values, SiteAddressRows,
    ::testing::Values(AddressRow{"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                      AddressRow{"  https://club.example/  ", "https://club.example"},
                      AddressRow{"https://club.example/letterama//", "https://club.example/letterama"},
                      AddressRow{"HTTPS://club.example", "https://club.example"},
                      AddressRow{"", ""},
                      AddressRow{"   ", ""},
                      AddressRow{"club.example", ""},
                      AddressRow{"ftp://club.example", ""},
                      AddressRow{"file:///home/anna/pagina.html", ""},
                      AddressRow{"javascript:alert(1)", ""},
                      AddressRow{"https://", ""},
                      AddressRow{"https://club.example/?x=1", ""},
                      AddressRow{"https://club.example/#parte", ""},
                      AddressRow{"https://utente:parola@club.example", ""},
                      AddressRow{"https://club example", ""}));

TEST(SiteAddress, PagesHangBelowTheSitesAddressAndNoSiteGivesNoAddress)
{
    const SiteAddress site = SiteAddress::FromText(QStringLiteral("https://club.example/giochi/"));
    EXPECT_EQ(site.Page(SiteAddress::kUpdateNoticePath),
              QStringLiteral("https://club.example/giochi/letterama/letterama_update.txt"));
    EXPECT_EQ(site.Page(SiteAddress::kHomePath), QStringLiteral("https://club.example/giochi/"));
    EXPECT_TRUE(SiteAddress().Page(SiteAddress::kRecordPath).isEmpty());
}

TEST(SiteAddress, ThePlayersOwnSiteWinsAndAnUnusableOneLeavesTheFallback)
{
    const SiteAddress built = SiteAddress::FromText(QStringLiteral("https://built.example"));
    EXPECT_EQ(SiteAddress::ForPlayer(QStringLiteral("http://127.0.0.1:9"), built).Base(),
              QStringLiteral("http://127.0.0.1:9"));
    EXPECT_EQ(SiteAddress::ForPlayer(QString(), built).Base(), built.Base());
    EXPECT_EQ(SiteAddress::ForPlayer(QStringLiteral("file:///etc"), built).Base(), built.Base());
    EXPECT_FALSE(SiteAddress::ForPlayer(QString(), SiteAddress()).IsSet());
}
