"""Both SOAP services on a stack that is not ours. It validates every request against its own schema, answers
with the arguments as it understood them, and prints its port once it is listening."""
from wsgiref.simple_server import make_server

from spyne import Application, Fault, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication


class Service(ServiceBase):
    @rpc(Unicode, Unicode, Unicode, Unicode, _returns=Unicode)
    def setCallback(ctx, phone, user, latitude, longitude):
        return "|".join([phone, user, latitude, longitude])

    @rpc(Unicode, _returns=Unicode)
    def SearchClient(ctx, mail):
        if mail == "fault":
            raise Fault("Client", "No such client")
        return None if mail == "nothing" else mail


application = Application([Service], "urn:elsewhere", in_protocol=Soap11(validator="lxml"), out_protocol=Soap11())
server = make_server("127.0.0.1", 0, WsgiApplication(application))
print(server.server_port, flush=True)
server.serve_forever()
