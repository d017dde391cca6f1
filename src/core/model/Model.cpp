#include "core/model/Model.h"

#include "core/enum/Kinds.h"

namespace nexavo {

Model::Model(SingletonKey<Model> key)
{
    key.require("could not create instance because object is singletone");
}

Model& Model::instance()
{
    static Model model(SingletonKey<Model>::grant());
    return model;
}

void Model::clearSingleActionFlags()
{
    for (Field<bool>* flag : {&_isreviewFindMe, &isFollowMe, &isFindme, &_isreviewFollowMe, &_isrunningFindMe,
                              &_isrunningFollowMe, &_isExecutePND})
        *flag = false;
}

Ref<DeviceVO> Model::deviceWithId(double id) const
{
    return devices->find(
        [id](const Ref<DeviceVO>& device) { return device->Id == id && !isAllVehicles(device); });
}

bool Model::readsMiles() const
{
    return user && user->DistanceUnit == EDistanceUnit::MILE;
}

} // namespace nexavo
