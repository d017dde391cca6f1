import Nexavo.Runtime

Picture {
    source: "art/BackGroundAlertAndroid"
    stretch: true
}
