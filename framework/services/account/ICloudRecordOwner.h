#pragma once

#include "framework/core/Serializable.h"

namespace OrbPackage {

class IWallet;

/// The game's side of cloud saves: whoever holds the player record.
class ICloudRecordOwner {
public:
    virtual ~ICloudRecordOwner() = default;

    virtual IWallet& Balances() = 0;
    /// The record, brought up to date and saved on the device.
    virtual const Serializable& RecordForCloud() = 0;
    /// Makes `record` the player's and saves it. Throws Engine::DataError, having changed nothing,
    /// when it is no player record.
    virtual void AdoptRecord(const std::shared_ptr<Serializable>& record) = 0;
    /// A cloud load has succeeded, and the flow is about to hear of it.
    virtual void OnCloudLoaded() = 0;
};

} // namespace OrbPackage
