#pragma once

#include "core/util/DateUtil.h"
#include "runtime/amf/Record.h"

namespace nexavo {

/// A user; with only `Login` and `Password`, the credentials.
class UserVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(double, AccountId)
    NX_FIELD(QString, AccountStatus)
    NX_FIELD(QString, DistanceUnit)
    NX_FIELD(double, Id)
    NX_FIELD(bool, IsActive)
    NX_FIELD(QString, Language)
    NX_FIELD(QString, Login)
    NX_FIELD(QString, Name)
    NX_FIELD(QString, Password)
    NX_FIELD(QString, State)
    NX_FIELD(double, UserStatus)
};

/// An account, as a company carries it.
class AccountVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(double, Id)
    NX_FIELD(QString, Name)
    NX_FIELD(QString, Addr1)
    NX_FIELD(QString, Addr2)
    NX_FIELD(QString, ShippingAddr1)
    NX_FIELD(QString, ShippingAddr2)
    NX_FIELD(bool, IsActive)
    NX_FIELD(QString, LastStatusUpdateStr)
    NX_FIELD(QString, DistanceUnit)
    NX_NESTED_FIELD(Ref<UserVO>, User)
    NX_NESTED_FIELD(Ref<UserVO>, PrimaryUser)
    NX_FIELD(Value, State)
    NX_FIELD(int, CompanyId)
    NX_FIELD(int, PrimaryUserId)
    NX_NESTED_FIELD(Ref<AccountVO>, Companies)
    NX_FIELD(Value, Status)

    [[nodiscard]] std::optional<QDateTime> LastStatusUpdate() const
    {
        return DateUtil::GetDate(LastStatusUpdateStr);
    }
    void setLastStatusUpdate(const std::optional<QDateTime>& date)
    {
        LastStatusUpdateStr = DateUtil::GetString(date);
    }
};

/// The user's company.
class CompanyVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(int, Id)
    NX_FIELD(QString, Name)
    NX_FIELD(QString, WebLogoRight)
    NX_FIELD(QString, WebLogoLeft)
    NX_FIELD(QString, MobileLogoRight)
    NX_FIELD(QString, MobileLogoLeft)
    NX_FIELD(QString, AppLogoRight)
    NX_FIELD(QString, AppLogoLeft)
    NX_FIELD(int, PrimaryAccountId)
    NX_FIELD(QString, HWCompanyId)
    NX_FIELD(int, WebLogoRightSize)
    NX_FIELD(int, WebLogoLeftSize)
    NX_FIELD(int, MobileLogoRightSize)
    NX_FIELD(int, MobileLogoLeftSize)
    NX_FIELD(int, AppLogoRightSize)
    NX_FIELD(int, AppLogoLeftSize)
    NX_FIELD(int, DefaultSettingCompany)
    NX_FIELD(QByteArray, WebLogoRightSerialize)
    NX_FIELD(QByteArray, WebLogoLeftSerialize)
    NX_FIELD(QByteArray, MobileLogoRightSerialize)
    NX_FIELD(QByteArray, MobileLogoLeftSerialize)
    NX_FIELD(QByteArray, AppLogoRightSerialize)
    NX_FIELD(QByteArray, AppLogoLeftSerialize)
    NX_FIELD(bool, forDeleted)
    NX_FIELD(bool, IsFleetCompany)
    NX_FIELD(QString, WebLogoRightName)
    NX_FIELD(QString, WebLogoLeftName)
    NX_FIELD(QString, MobileLogoRightName)
    NX_FIELD(QString, MobileLogoLeftName)
    NX_FIELD(QString, AppLogoRightName)
    NX_FIELD(QString, AppLogoLeftName)
    NX_NESTED_FIELD(Ref<AccountVO>, Account)
    NX_FIELD(Value, Drivers)
    NX_NESTED_FIELD(Ref<AccountVO>, Account1)
    NX_FIELD(QString, State)
};

} // namespace nexavo
