#pragma once
// MTapSDK: the publisher platform: SDK start-up once the privacy notice is accepted,
// login with the basic-profile scope, logout, the age-compliance check, the store review
// page and gift codes over a signed HTTPS request. Results reach the game as preference
// strings and bus events; every continuation runs on the main thread.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Frame/02_Manager/10_SDK/Core/IAuthSDK.h"
#include "Frame/02_Manager/10_SDK/Core/IGiftSDK.h"
#include "Frame/02_Manager/10_SDK/Core/IPlatformReview.h"
#include "Frame/02_Manager/10_SDK/TapTap/TapGiftRecords.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <functional>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class MTapSDK : public engine::Behaviour,
                public IAuthSDK,
                public IGiftSDK,
                public _10_SDK::Core::Interface::IPlatformReview {
  public:
    using TapGiftJsonData = _02_Manager::TapGiftJsonData;
    using ContentObj = _02_Manager::ContentObj;
    using Custom = _02_Manager::Custom;
    using TapGiftErrorResponse = _02_Manager::TapGiftErrorResponse;
    using TapGiftErrorInfo = _02_Manager::TapGiftErrorInfo;

    static constexpr const char* kGiftPath = "/api/v1.0/cdk/game/submit-simple";
    static constexpr const char* contentType = "application/json";

    bool IsDebug = false;
    std::string ClientId;
    std::string ClientSecretToken;  ///< a secret: never logged, never sent with a gift code
    // Deployment settings of the gift-code service.
    std::string giftServiceHost;  ///< host[:port]; empty sends no request
    std::string nonceStr;
    std::string caBundlePath;  ///< trusted certificates for the service; empty: the system's

    void Initialize(std::function<void()> callback) override;
    bool CheckLoginStatus() override;
    void StartLogin() override;
    void StarCompliance() override;
    void StartLogout() override;
    void StartReview() override;
    void RedeemGiftCode(const std::string& code) override;

    /// "https://" + host + the gift path; empty when the host is empty or not a plain
    /// host name with an optional port.
    std::string apiUrl() const;
    static std::string GetSign(int32_t timestamp, const std::string& nonceStr,
                               const std::string& clientId);
    /// The request body: six members in their fixed order, no white space.
    static std::string GiftRequestBody(const std::string& clientId, const std::string& code,
                                       const std::string& userId, const std::string& nonceStr,
                                       int32_t timestamp, const std::string& sign);
    void ComplianceCallback(int32_t code, const std::string& message);

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    void InitTap();
    engine::Routine GiftRequest(std::string code, std::string userId, std::string url);
    static void RaiseGiftResult(bool succeeded, const std::string& body);
    bool started_ = false;
    bool loggedMissingHost_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace VeskStudio::Frame::_02_Manager
